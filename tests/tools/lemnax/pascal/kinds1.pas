{ Builds the dialog of KINDS.SRC, the designer's script of KINDS.DLG (check
  boxes, radio buttons, multi-state check boxes, list boxes, memos and
  scroll bars) converted by lemnax1, and tells its views (ViewDump). }
program Kinds1;

{$MODE FPC}
{$H-}

uses Objects, Drivers, Views, Dialogs, Validate, Editors, TalvexLong, TalvexColor, ViewDump;

{$I KINDS.SRC}

var
  D: PDialog;
begin
  D := MakeDialog;
  DumpDialog(D, SizeOf(DataRec));
  Dispose(D, Done);
end.
