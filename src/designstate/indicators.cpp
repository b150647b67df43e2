#include "designstate/indicators.h"

#include "designstate/designstate.h"
#include "common/strings.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/eventqueue.h"
#include "tv/views/screen.h"

#include <cstdio>

namespace {
TMessageLine* shownLine = nullptr;

TMessageLine* newMessageLine(std::string_view text)
{
    TRect a = TProgram::application->getExtent();
    int len = static_cast<int>(std::min<size_t>(text.size(), 80));
    return new TMessageLine(TRect(a.b.x - len - 4, a.b.y - 3, a.b.x - 2, a.b.y - 2), text.substr(0, 80));
}
} // namespace

// ---------------------------------------------------------------- file name

TFileNameIndicator::TFileNameIndicator(const TRect& bounds) : TView(bounds) {}

void TFileNameIndicator::draw()
{
    TDrawBuffer b;
    uchar attr = static_cast<uchar>(getColor(3));
    b.moveChar(0, ' ', attr, 80);
    b.moveStr(0, Text, attr);
    writeLine(0, 0, size.x, 1, b);
}

void UpdateFileNameIndicator(const std::string& name)
{
    if (!FileNameIndicator || !TProgram::deskTop) return;
    std::string text = name.empty() ? std::string("NONAME.DLG") : name.substr(0, 80);
    UpperCaseStr(text);
    FileNameIndicator->Text = text;
    TRect w = TProgram::deskTop->getExtent();
    int len = static_cast<int>(text.size());
    TRect r(w.b.x - len - 2, w.b.y - 1, w.b.x, w.b.y);
    FileNameIndicator->locate(r);
    FileNameIndicator->drawView();
}

// ---------------------------------------------------------------- messages

TMessageLine::TMessageLine(const TRect& bounds, std::string_view text) : TView(bounds), Text(text)
{
    state |= sfShadow;
}

void TMessageLine::draw()
{
    uchar attr = (TScreen::screenMode & 0xFF) == smMono ? 0x70 : 0x4F;
    TDrawBuffer b;
    b.moveChar(0, ' ', attr, 80);
    b.moveStr(0, Text, attr);
    writeLine(0, 0, size.x, 1, b);
}

void FlashMessage(std::string_view text)
{
    TProgram* app = TProgram::application;
    if (!app) return;
    TMessageLine* line = newMessageLine(text);
    app->insert(line);
    TBackend* backend = TScreen::backend();
    unsigned long long start = backend ? backend->clockMs() : 0;
    const unsigned long long shown = 1500;
    for (;;) {
        app->flushScreen();
        if (app->eventPending() || !backend) break;
        unsigned long long now = backend->clockMs();
        if (now - start >= shown) break;
        TEventQueue::waitForInput(static_cast<long>(shown - (now - start)));
    }
    app->remove(line);
    TObject::destroy(line);
}

void ShowMessageLine(std::string_view text)
{
    RemoveMessageLine();
    if (!TProgram::application) return;
    shownLine = newMessageLine(text);
    TProgram::application->insert(shownLine);
}

void RemoveMessageLine()
{
    if (!shownLine) return;
    if (shownLine->owner) shownLine->owner->remove(shownLine);
    TObject::destroy(shownLine);
    shownLine = nullptr;
}
