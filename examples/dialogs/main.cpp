// Shows the two dialogs the designs LABELS.DLG and ENTRY.DLG describe, one
// after the other. With --count it only builds them and prints how many
// views each holds (for a check without a terminal).
#define Uses_TApplication
#define Uses_TDialog
#include <tvision/tv.h>

// The dialog classes, as korvun2 wrote them from the designs.
#include "ENTRY.CPP"
#include "LABELS.CPP"

#include <cstdio>
#include <cstring>

namespace {

int viewCount(TGroup* g)
{
    int n = 0;
    if (TView* v = g->last) do {
            ++n;
            v = v->next;
        } while (v != g->last);
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--count") == 0) {
        TDialog* dialogs[] = {new TLabelsDialog, new TEntryDialog};
        for (TDialog* d : dialogs) {
            std::printf("%s %d\n", d->title.c_str(), viewCount(d));
            TObject::destroy(d);
        }
        return 0;
    }
    TApplication app;
    dataRec data;
    std::memset(&data, 0, sizeof data);
    app.executeDialog(new TLabelsDialog, nullptr);
    app.executeDialog(new TEntryDialog, &data);
    return 0;
}
