{ Builds the dialog of LABELLED.SRC, the designer's script of LABELLED.DLG
  converted by lemnax1, and tells its views (ViewDump). }
program Labelled1;

{$MODE FPC}
{$H-}

uses Objects, Views, Dialogs, ViewDump;

const
  hcBeta = 12;

{$I LABELLED.SRC}

var
  D: PDialog;
begin
  D := MakeDialog;
  DumpDialog(D, 0);
  Dispose(D, Done);
end.
