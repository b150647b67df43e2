/*
 * The application object. It builds the desktop's design dialog, file name indicator and Tools
 * window, and sends menu commands to the modules that carry them out. Between events it turns the
 * last change into an undo step, and in idle time it moves a carried tool with the mouse. Shared
 * state is kept in globals (CurrentDesign, ToolboxWindow, DragFlag, FloatingWindow, Modified and
 * others) that this class sets and other modules read. The constructor's order matters: the
 * indicator before the configuration, the configuration before the design and name lists, and the
 * undo history started last.
 */
#include "app/designerapp.h"

#include "app/about.h"
#include "app/config.h"
#include "app/designermenus.h"
#include "app/editcommands.h"
#include "app/helprequest.h"
#include "common/commands.h"
#include "common/keepinside.h"
#include "common/language.h"
#include "common/namelist.h"
#include "common/recentre.h"
#include "controls/designbutton.h"
#include "controls/designclusters.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"
#include "controls/designstatictext.h"
#include "design/designdialog.h"
#include "design/dialogparams.h"
#include "design/helpctxnames.h"
#include "design/positionindicator.h"
#include "design/selectioncommands.h"
#include "design/toolbox.h"
#include "design/trymode.h"
#include "design/modemenubar.h"
#include "designfile/confirmsave.h"
#include "designfile/loaddesign.h"
#include "designfile/mergedesign.h"
#include "designfile/newdesign.h"
#include "designfile/registration.h"
#include "designfile/savedesign.h"
#include "designfile/startupdesign.h"
#include "designfile/undohistory.h"
#include "designstate/availability.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "output/scriptcommand.h"
#include "output/resourcecommand.h"
#include "output/resourceimport.h"
#include "output/sourcecommand.h"
#include "tv/dialogs/chdirdialog.h"
#include "tv/dialogs/msgbox.h"
#include "tv/menus/menubar.h"
#include "tv/views/desktop.h"
#include "tv/views/eventqueue.h"
#include "tv/views/palettes.h"
#include "tv/views/screen.h"

TDesignerApp::TDesignerApp(const std::vector<std::string>& args)
    : TProgInit(&TDesignerApp::initStatusLine, &TDesignerApp::initMenuBar, &TApplication::initDeskTop)
{
    // While Initialising is true, idle leaves the position indicator alone.
    Initialising = true;
    CurrentFileName.clear();
    RegisterAllStreamTypes();

    // In its place from the start: the Configuration dialog may come first.
    FileNameIndicator = new TFileNameIndicator(TRect(0, 0, 1, 1));
    deskTop->insert(FileNameIndicator);
    UpdateFileNameIndicator(CurrentFileName);

    // May run the Configuration dialog; sets the target language.
    LoadConfiguration();
    // A configuration read from a file never passes through AcceptConfiguration, so the command is
    // disabled here for C++ as well.
    if (!TargetLanguagePascal) disableCommand(cmAddMultiCheckBoxes);

    // Only the first parameter is used. When none is given, or the design cannot be opened, an
    // empty dialog is made that ends five lines above the bottom of the screen; on 25 lines it is
    // TRect(10, 2, 70, 20).
    CurrentDesign = args.empty() ? nullptr : OpenStartupDesign(args.front());
    if (!CurrentDesign) {
        CurrentDesign = new TDesignDialog(TRect(10, 2, 70, TScreen::screenHeight - 5), ProductName);
        CurrentDesign->flags = wfMove | wfGrow | wfZoom;
    }
    deskTop->insert(CurrentDesign);
    TEventQueue::repeatDelay = 1;

    CreateNameLists();
    // The Tools window, shown or not as the configuration says; the design
    // dialog keeps the focus.
    ToolboxShown = (ConfigRecord.StartupFlags & startupToolbox) != 0;
    // The Tools window is created even when it starts hidden, so toggleToolbox can show it later.
    ToolboxWindow = new TToolbox(ToolboxRect);
    if (!ToolboxShown) ToolboxWindow->hide();
    deskTop->insert(ToolboxWindow);
    CurrentDesign->select();

    // Help context names are loaded only when the start-up flag is set and a file name is
    // configured.
    if ((ConfigRecord.StartupFlags & startupLoadHelpCtx) && !ConfigRecord.HelpCtxFileName.empty())
        LoadHelpCtxNames(ConfigRecord.HelpCtxFileName.get());

    // Tells the views on the desktop which target language applies now that the design and windows
    // exist.
    message(deskTop, evBroadcast, cmLanguageChanged, nullptr);
    UpdateFileNameIndicator(CurrentFileName);
    Initialising = false;
    // Cleared after everything is built, so that setting up does not count as a change; the undo
    // history then starts from this state.
    Modified = false;
    StartDesignHistory();
}

TDesignerApp::~TDesignerApp()
{
    // The windows inserted into the desktop go with it; here their global pointers are only
    // cleared. EmptyMenuBar is destroyed explicitly after the empty bar is taken out of use.
    UseEmptyMenuBar(false);
    ToolboxWindow = nullptr;
    FloatingWindow = nullptr;
    DraggedControl = nullptr;
    DragFlag = false;
    TObject::destroy(EmptyMenuBar);
    EmptyMenuBar = nullptr;
    DisposeNameLists();
    CurrentDesign = nullptr;
    FileNameIndicator = nullptr;
}

TMenuBar* TDesignerApp::initMenuBar(TRect r)
{
    // Unbuilt commands are disabled before the menu bar exists, so it shows them disabled from the
    // start.
    DisableUnbuiltCommands();
    EmptyMenuBar = NewEmptyMenuBar(r);
    TMenuBar* bar = NewDesignerMenuBar(r);
    // 43-line mode is offered only on a high-resolution screen that is not monochrome;
    // screenResized repeats this test.
    if (!TScreen::hiResScreen || (TScreen::screenMode & 0xFF) == smMono) disableCommand(cmLines43);
    return bar;
}

TStatusLine* TDesignerApp::initStatusLine(TRect r) { return NewDesignerStatusLine(r); }

void TDesignerApp::getEvent(TEvent& event)
{
    // Between two events the design is whole: a change made by the last
    // one becomes an undo step (here for keys typed ahead, in idle else).
    recordChange();
    TApplication::getEvent(event);
    // Help is served here, before any view sees the event, so F1 works in every window. InHelp
    // keeps help from opening again inside help.
    if (event.what == evCommand && (event.message.command == cmHelp || event.message.command == cmGeneralHelp) &&
        !InHelp) {
        ShowHelp(getHelpCtx(), event.message.command == cmGeneralHelp);
        clearEvent(event);
    }
    // While controls are dragged the mouse belongs to the design dialog,
    // also when it leaves the dialog.
    if ((event.what & (evMouseMove | evMouseAuto | evMouseUp)) && CurrentDesign && CurrentDesign->Dragging())
        CurrentDesign->handleEvent(event);
}

TPalette& TDesignerApp::getPalette() const
{
    // The application palettes plus entry 136, the selection colour.
    static TPalette color(cpAppColor "\x4F", cpAppSize + 1);
    // Built once; the palette is chosen on each call by appPalette, so a change of palette shows
    // at the next redraw.
    static TPalette blackwhite(cpAppBlackWhite "\x70", cpAppSize + 1);
    static TPalette monochrome(cpAppMonochrome "\x70", cpAppSize + 1);
    switch (appPalette) {
    case apBlackWhite: return blackwhite;
    case apMonochrome: return monochrome;
    default: return color;
    }
}

void TDesignerApp::handleEvent(TEvent& event)
{
    // Clearing cmQuit when the user backs out of saving keeps the base handler from ending the
    // program.
    if (event.what == evCommand && event.message.command == cmQuit && !ConfirmSaveChanges()) clearEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc && DragFlag) CancelToolCarry();
    // A try or the ordering mode starts without a control in the air.
    if (event.what == evCommand && (event.message.command == cmTry || event.message.command == cmOrder) && DragFlag)
        CancelToolCarry();
    // Runs before the base handler, so the event that the base and the views see is the translated
    // one.
    TranslateEditingKey(event);
    TApplication::handleEvent(event);
    // Only commands go on to the switch; other events have been passed on already.
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmTry:
        RunTry(CurrentDesign);
        break;
    case cmOrder:
        // The design dialog handles it when it has the focus; from the menu
        // while another window has it, the command is passed on to it.
        if (CurrentDesign) CurrentDesign->handleEvent(event);
        break;
    case cmLines25:
        SetLineMode(false);
        break;
    case cmLines43:
        SetLineMode(true);
        break;
    case cmDosShell:
        dosShell();
        break;
    case cmChangeDirectory: {
        // Opens the library's change-directory dialog with a help button; it gets its own help
        // context before it runs.
        auto* d = new TChDirDialog(cdHelpButton, 106);
        d->helpCtx = 113;
        executeDialog(d, nullptr);
        break;
    }
    case cmToggleToolbox:
        toggleToolbox();
        break;
    case cmAbout:
        ShowAbout();
        break;
    case cmConfiguration:
        RunConfigurationDialog();
        break;
    case cmLoadHelpCtxFile:
        LoadHelpCtxNames("");
        break;
    case cmLoad:
        LoadDesignCommand();
        UpdateFileNameIndicator(CurrentFileName);
        break;
    case cmMerge:
        MergeDesignCommand();
        UpdateFileNameIndicator(CurrentFileName);
        break;
    case cmSave:
    case cmSaveAs:
        if (SaveDesign(event.message.command)) FlashMessage("Saved as " + CurrentFileName);
        UpdateFileNameIndicator(CurrentFileName);
        break;
    case cmNew:
        NewDesignCommand();
        UpdateFileNameIndicator(CurrentFileName);
        break;
    case cmDialogParameters:
        EditDialogParameters(CurrentDesign);
        break;
    case cmAddButton:
        AddButton(CurrentDesign);
        break;
    case cmAddLabel:
        AddLabel(CurrentDesign);
        break;
    case cmAddStaticText:
        AddStaticText(CurrentDesign);
        break;
    case cmAddInputLine:
        AddInputLine(CurrentDesign);
        break;
    case cmAddInputLong:
        AddInputLong(CurrentDesign);
        break;
    case cmAddCheckBoxes:
        AddCheckBoxes(CurrentDesign);
        break;
    case cmAddRadioButtons:
        AddRadioButtons(CurrentDesign);
        break;
    case cmAddMultiCheckBoxes:
        AddMultiCheckBoxes(CurrentDesign);
        break;
    case cmAddListBox:
        AddListBox(CurrentDesign);
        break;
    case cmAddMemo:
        AddMemo(CurrentDesign);
        break;
    case cmAddHScrollBar:
    case cmAddVScrollBar:
        AddScrollBar(CurrentDesign, event.message.command == cmAddVScrollBar);
        break;
    case cmSelectAll:
        SelectAll(CurrentDesign);
        break;
    case cmDeleteSelected:
        DeleteSelected(CurrentDesign);
        break;
    case cmWriteScriptFile:
        WriteScriptCommand();
        break;
    case cmWriteSource1:
    case cmWriteSource2:
        WriteSourceCommand(event.message.command);
        break;
    case cmWriteResource:
        WriteResourceCommand();
        break;
    case cmLoadPascalResource:
        LoadResourceCommand();
        break;
    default:
        // A command that no module handles returns without being cleared, so other views can still
        // see it.
        if (!HandleEditingCommand(event.message.command)) return;
        break;
    }
    clearEvent(event);
}

void TDesignerApp::recordChange()
{
    // The undo step is recorded first, so UpdateEditingCommands sets undo and redo from the
    // history that now includes it.
    RecordDesignChange();
    UpdateEditingCommands();
}

void TDesignerApp::idle()
{
    recordChange();
    TApplication::idle();
    // Skipped while the application is being built and when the design has no position indicator.
    if (!Initialising && CurrentDesign && CurrentDesign->PosIndicator) CurrentDesign->PosIndicator->Update();
    if (DragFlag && FloatingWindow) {
        if (deskTop->mouseInView(TEventQueue::mouseWhere)) {
            // Puts the window's bottom right corner under the mouse. For example, the mouse at
            // local (40, 15) with a window of size (10, 3) gives moveTo(31, 13).
            TPoint p = deskTop->makeLocal(TEventQueue::mouseWhere) - FloatingWindow->size + TPoint(1, 1);
            FloatingWindow->moveTo(p.x, p.y);
        } else {
            // Carrying the mouse off the desktop drops the tool.
            CancelToolCarry();
        }
    }
}

void TDesignerApp::outOfMemory() { messageBox("Insufficient memory for this operation.", mfError | mfOKButton); }

void TDesignerApp::SetLineMode(bool manyLines)
{
    // Whether many lines are shown is read from the smFont8x8 bit; asking for the mode already in
    // use does nothing.
    bool isMany = (TScreen::screenMode & smFont8x8) != 0;
    if (manyLines == isMany) return;
    setScreenMode(manyLines ? TScreen::screenMode | smFont8x8 : TScreen::screenMode & ~smFont8x8);
    afterScreenSwitch(true);
    // Fewer lines: the whole design dialog stays in sight, moved up and, when
    // it is taller than the desktop, made smaller; the user chose the switch,
    // so that is a change of the design.
    if (!manyLines && CurrentDesign && KeepInside(CurrentDesign, deskTop->getExtent(), true)) DesignChanged();
}

void TDesignerApp::screenResized()
{
    TApplication::screenResized();
    // A change of terminal or mode can change what the screen supports, so cmLines43 is tested
    // again.
    if (!TScreen::hiResScreen || (TScreen::screenMode & 0xFF) == smMono)
        disableCommand(cmLines43);
    else
        enableCommand(cmLines43);
    // False, because a size change the user did not choose leaves SavedBounds as it was.
    afterScreenSwitch(false);
}

void TDesignerApp::afterScreenSwitch(bool chosen)
{
    if (CurrentDesign) {
        // A switch the user chose is recorded in the design; a terminal that
        // changes size leaves the design as it is.
        if (chosen) CurrentDesign->SavedBounds = deskTop->getExtent();
        // Recentres the design dialog within the new desktop size.
        Recentre(CurrentDesign);
    }
    UpdateFileNameIndicator(CurrentFileName);
    if (ToolboxWindow) {
        // Copied from ToolboxRect because locate takes a non-const rectangle.
        TRect r = ToolboxRect;
        ToolboxWindow->locate(r);
    }
}

void TDesignerApp::toggleToolbox()
{
    // Without a Tools window there is nothing to show or hide.
    if (!ToolboxWindow) return;
    ToolboxShown = !ToolboxShown;
    if (ToolboxShown) {
        // The lock makes the desktop draw once, after the window has been reordered. The window is
        // put next to the design dialog in the order of views, and the design is selected again so
        // that it keeps the focus.
        deskTop->lock();
        deskTop->remove(ToolboxWindow);
        deskTop->insertBefore(ToolboxWindow, CurrentDesign);
        ToolboxWindow->show();
        if (CurrentDesign) CurrentDesign->select();
        deskTop->unlock();
    } else {
        ToolboxWindow->hide();
    }
}
