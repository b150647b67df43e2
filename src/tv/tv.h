// The whole public interface of our Turbo Vision in one header, and the
// registration of its stream types.
#pragma once

#include "tv/base/commandset.h"
#include "tv/base/event.h"
#include "tv/base/keys.h"
#include "tv/base/object.h"
#include "tv/base/palette.h"
#include "tv/base/point.h"
#include "tv/base/types.h"

#include "tv/platform/backend.h"
#include "tv/platform/headless.h"

#include "tv/collections/collection.h"
#include "tv/collections/resourcecollection.h"
#include "tv/collections/sortedcollection.h"
#include "tv/collections/stringcollection.h"

#include "tv/stream/bufstream.h"
#include "tv/stream/memstream.h"
#include "tv/stream/owner.h"
#include "tv/stream/registerobjects.h"
#include "tv/stream/registry.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"
#include "tv/stream/status.h"
#include "tv/stream/stream.h"
#include "tv/stream/streamable.h"
#include "tv/stream/stringlist.h"

#include "tv/views/background.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"
#include "tv/views/drawbuffer.h"
#include "tv/views/eventqueue.h"
#include "tv/views/frame.h"
#include "tv/views/group.h"
#include "tv/views/palettes.h"
#include "tv/views/screen.h"
#include "tv/views/view.h"
#include "tv/views/viewconst.h"
#include "tv/views/window.h"
#include "tv/views/writer.h"

#include "tv/menus/menu.h"
#include "tv/menus/menubar.h"
#include "tv/menus/menubox.h"
#include "tv/menus/menuview.h"
#include "tv/menus/statusline.h"

#include "tv/app/program.h"

#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/cluster.h"
#include "tv/controls/ctrltoarrow.h"
#include "tv/controls/histlist.h"
#include "tv/controls/history.h"
#include "tv/controls/historyviewer.h"
#include "tv/controls/historywindow.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/listbox.h"
#include "tv/controls/listviewer.h"
#include "tv/controls/multicheckboxes.h"
#include "tv/controls/paramtext.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/scroller.h"
#include "tv/controls/sitem.h"
#include "tv/controls/sortedlistbox.h"
#include "tv/controls/statictext.h"

#include "tv/validators/charset.h"
#include "tv/validators/filter.h"
#include "tv/validators/lookup.h"
#include "tv/validators/pxpicture.h"
#include "tv/validators/range.h"
#include "tv/validators/validator.h"

#include "tv/dialogs/chdirdialog.h"
#include "tv/dialogs/dirlist.h"
#include "tv/dialogs/filecmds.h"
#include "tv/dialogs/filedialog.h"
#include "tv/dialogs/fileentry.h"
#include "tv/dialogs/fileinfo.h"
#include "tv/dialogs/fileinputline.h"
#include "tv/dialogs/filelist.h"
#include "tv/dialogs/inputbox.h"
#include "tv/dialogs/msgbox.h"

#include "tv/editors/editcmds.h"
#include "tv/editors/editor.h"
#include "tv/editors/indicator.h"
#include "tv/editors/memo.h"

#include "tv/help/help.h"

// Registers the stream types of Turbo Vision's own classes: views 1-7 and
// 31, dialogs 10-20 and 27, help 10000-10001, editors 70, 71 and 73,
// validators 80-83 and the collections 50-52. Calling it again does nothing.
void registerTurboVisionTypes();
