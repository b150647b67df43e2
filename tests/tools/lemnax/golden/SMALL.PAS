{ SMALL.PAS: the unit SMALL with the dialog type TFindDialog and its data
  record, written by lemnax2 from a Talvex script.

  It compiles with Free Pascal and Free Vision and with Borland Pascal 7. Use:
    Data: FindRec;   (filled in)
    Result := Application^.ExecuteDialog(New(PFindDialog, Init), @Data); }
unit SMALL;

{$IFDEF FPC}
  {$MODE FPC}
{$ENDIF}

interface

uses Objects, Views, Dialogs;

const
  { The help contexts and commands the dialog names, with the numbers of the design. }
  hcFind = 30;

{$IFNDEF FPC}
type
  { Free Vision's word types; Turbo Vision's are 16 bits. }
  Sw_Word = Word;
  Sw_Integer = Integer;
{$ENDIF}

type
  { The dialog's data record: what GetData and SetData move. }
  FindRec = packed record
    Text: String[40];
    Options: Sw_Word;
  end;

type
  PFindDialog = ^TFindDialog;
  TFindDialog = object(TDialog)
    findText: PInputLine;
    constructor Init;
  end;

implementation

constructor TFindDialog.Init;
var
  R: TRect;
begin
  R.Assign(20, 6, 60, 16);
  inherited Init(R, 'Find');

  Options := Options or ofCentered;
  HelpCtx := hcFind;

  R.Assign(3, 3, 34, 4);
  findText := New(PInputLine, Init(R, 40));
  Insert(findText);
  R.Assign(34, 3, 37, 4);
  Insert(New(PHistory, Init(R, findText, 10)));
  R.Assign(2, 2, 16, 3);
  Insert(New(PLabel, Init(R, '~T~ext to find', findText)));

  R.Assign(3, 5, 22, 7);
  Insert(New(PCheckBoxes, Init(R,
    NewSItem('~C~ase sensitive',
    NewSItem('~W~hole words', nil)))));

  R.Assign(25, 6, 35, 8);
  Insert(New(PButton, Init(R, 'O~K~', cmOK, bfDefault)));

  R.Assign(14, 7, 24, 9);
  Insert(New(PButton, Init(R, 'Cancel', cmCancel, bfNormal)));

  SelectNext(False);
end;

end.
