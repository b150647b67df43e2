{ Builds the dialog of ALLKINDS.SRC (type 1) as a program includes it and
  tells its views (ViewDump). }
program AllKinds1;

{$MODE FPC}
{$H-}

uses Objects, Drivers, Views, Dialogs, Validate, Editors, TalvexLong, TalvexColor, ViewDump;

{ The program's own names. }
const
  hcAllKinds = 20;
  hcOk = 11;
  hcName = 3;
  cmLookUp = 100;

type
  PAllKindsDialog = PDialog;

var
  Colours: PStringCollection;

{$I ALLKINDS.SRC}

var
  D: PDialog;
begin
  Colours := nil;
  D := MakeAllKinds;
  DumpDialog(D, SizeOf(AllData));
  Dispose(D, Done);
end.
