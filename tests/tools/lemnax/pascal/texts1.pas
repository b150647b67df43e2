{ Builds the dialog of TEXTS.SRC, the designer's script of TEXTS.DLG
  converted by lemnax1, and tells its views (ViewDump). }
program Texts1;

{$MODE FPC}
{$H-}

uses Objects, Views, Dialogs, Validate, TalvexLong, TalvexColor, ViewDump;

{ The program's own validator type and string collection. }
type
  PLookup = PStringLookupValidator;

var
  Colours: PStringCollection;

{$I TEXTS.SRC}

var
  D: PDialog;
begin
  Colours := nil;
  D := MakeDialog;
  DumpDialog(D, SizeOf(DataRec));
  Dispose(D, Done);
end.
