{ A dialog with every kind of control a design can hold, built the way
  generated Pascal builds one, against Free Vision built from the sources
  and our run-time units: it must compile, take and give its data record
  and accept valid data. Runs without a terminal;
  exit code 0 when every check passed, 1 otherwise. }
program DialogCheck;

{$MODE FPC}
{$H-}

uses Objects, Drivers, Views, Dialogs, Validate, Editors, App, Menus, MsgBox,
  HistList, StdDlg, TalvexLong, TalvexColor, TestChecks;

const
  MemoSize = 64;

type
  { Free Vision keeps its own list-box record out of the interface. }
  TListBoxData = packed record
    List: PCollection;
    Selection: Sw_Integer;
  end;

  { Packed: Free Pascal would align the fields, data transfer does not. }
  TSampleData = packed record
    Name: String[20];
    Code: String[8];
    Letters: String[10];
    Amount: String[6];
    Colour: String[10];
    Count: LongInt;
    Options: Sw_Word;
    Choice: Sw_Word;
    States: LongInt;
    Items: TListBoxData;
    NoteLength: Sw_Word;
    Note: array[0..MemoSize - 1] of Char;
  end;

function MakeDialog: PDialog;
var
  D: PDialog;
  R: TRect;
  Line: PInputLine;
  Long: PInputLong;
  List: PListBox;
  HBar, VBar, ListBar: PScrollBar;
  Colours: PStringCollection;
begin
  R.Assign(0, 0, 70, 22);
  D := New(PDialog, Init(R, 'Every control'));
  with D^ do
  begin
    R.Assign(2, 1, 30, 2);
    Insert(New(PStaticText, Init(R, 'Static text')));
    R.Assign(32, 1, 60, 2);
    Insert(New(PColoredText, Init(R, #3'Coloured text', $1E)));

    R.Assign(14, 2, 36, 3);
    Line := New(PInputLine, Init(R, 20));
    Insert(Line);
    R.Assign(2, 2, 13, 3);
    Insert(New(PLabel, Init(R, '~N~ame', Line)));
    R.Assign(36, 2, 39, 3);
    Insert(New(PHistory, Init(R, Line, 10)));

    R.Assign(14, 3, 24, 4);
    Line := New(PInputLine, Init(R, 8));
    Line^.SetValidator(New(PPXPictureValidator, Init('###-###', True)));
    Insert(Line);
    R.Assign(26, 3, 38, 4);
    Line := New(PInputLine, Init(R, 10));
    Line^.SetValidator(New(PFilterValidator, Init(['A'..'Z'])));
    Insert(Line);
    R.Assign(40, 3, 48, 4);
    Line := New(PInputLine, Init(R, 6));
    Line^.SetValidator(New(PRangeValidator, Init(0, 999)));
    Insert(Line);
    R.Assign(50, 3, 62, 4);
    Line := New(PInputLine, Init(R, 10));
    Colours := New(PStringCollection, Init(3, 1));
    Colours^.Insert(NewStr('Red'));
    Colours^.Insert(NewStr('Blue'));
    Line^.SetValidator(New(PStringLookupValidator, Init(Colours)));
    Insert(Line);

    R.Assign(14, 4, 26, 5);
    Long := New(PInputLong, Init(R, 11, -100, 100, ilHex or ilBlankEqZero));
    Insert(Long);
    R.Assign(2, 4, 13, 5);
    Insert(New(PLabel, Init(R, '~C~ount', Long)));

    R.Assign(2, 6, 20, 8);
    Insert(New(PCheckBoxes, Init(R, NewSItem('~O~ne', NewSItem('~T~wo', nil)))));
    R.Assign(22, 6, 40, 8);
    Insert(New(PRadioButtons, Init(R, NewSItem('~L~eft', NewSItem('~R~ight', nil)))));
    R.Assign(42, 6, 62, 8);
    Insert(New(PMultiCheckBoxes, Init(R, NewSItem('~U~p', NewSItem('~D~own', nil)), 3, $0203, ' +-')));

    R.Assign(21, 9, 22, 14);
    ListBar := New(PScrollBar, Init(R));
    Insert(ListBar);
    R.Assign(2, 9, 21, 14);
    List := New(PListBox, Init(R, 1, ListBar));
    Insert(List);

    R.Assign(24, 14, 50, 15);
    HBar := New(PScrollBar, Init(R));
    Insert(HBar);
    R.Assign(50, 9, 51, 14);
    VBar := New(PScrollBar, Init(R));
    Insert(VBar);
    R.Assign(24, 9, 50, 14);
    Insert(New(PMemo, Init(R, HBar, VBar, nil, MemoSize)));

    R.Assign(60, 9, 61, 14);
    Insert(New(PScrollBar, Init(R)));

    R.Assign(46, 18, 56, 20);
    Insert(New(PButton, Init(R, 'O~K~', cmOK, bfDefault)));
    R.Assign(57, 18, 67, 20);
    Insert(New(PButton, Init(R, 'Cancel', cmCancel, bfNormal)));
    SelectNext(False);
  end;
  MakeDialog := D;
end;

function CountViews(G: PGroup): Integer;
var
  N: Integer;
  P: PView;
begin
  N := 0;
  P := G^.First;
  if P <> nil then
    repeat
      Inc(N);
      P := P^.Next;
    until P = G^.First;
  CountViews := N;
end;

procedure FillData(var Data: TSampleData; Items: PCollection);
var
  Note: String;
begin
  FillChar(Data, SizeOf(Data), 0);
  Data.Name := 'Ada';
  Data.Code := '123-456';
  Data.Letters := 'ABC';
  Data.Amount := '42';
  Data.Colour := 'Red';
  Data.Count := -77;
  Data.Options := 2;
  Data.Choice := 1;
  Data.States := $12;
  Data.Items.List := Items;
  Data.Items.Selection := 1;
  Note := 'First line'#13'second';
  Data.NoteLength := Length(Note);
  Move(Note[1], Data.Note, Length(Note));
end;

procedure CheckSameData(const A, B: TSampleData; const What: String);
begin
  Check(A.Name = B.Name, What + ': input line');
  Check(A.Code = B.Code, What + ': picture validator line');
  Check(A.Letters = B.Letters, What + ': filter validator line');
  Check(A.Amount = B.Amount, What + ': range validator line');
  Check(A.Colour = B.Colour, What + ': lookup validator line');
  Check(A.Count = B.Count, What + ': TInputLong');
  Check(A.Options = B.Options, What + ': check boxes');
  Check(A.Choice = B.Choice, What + ': radio buttons');
  Check(A.States = B.States, What + ': multi check boxes');
  Check(A.Items.Selection = B.Items.Selection, What + ': list box selection');
  Check(A.NoteLength = B.NoteLength, What + ': memo length');
  Check(CompareByte(A.Note, B.Note, A.NoteLength) = 0, What + ': memo text');
end;

var
  D: PDialog;
  Data, Got: TSampleData;
  Items: PStringCollection;
  N: Integer;
begin
  RegisterObjects;
  RegisterViews;
  RegisterDialogs;
  RegisterValidate;
  RegisterEditors;
  RegisterTalvexLong;
  RegisterTalvexColor;

  D := MakeDialog;
  N := CountViews(D);
  Check(N = 23, 'the dialog holds the frame and 22 controls');
  Check(D^.DataSize = SizeOf(TSampleData), 'the data record matches the controls');

  Items := New(PStringCollection, Init(4, 4));
  Items^.Insert(NewStr('alpha'));
  Items^.Insert(NewStr('beta'));
  FillData(Data, Items);
  D^.SetData(Data);
  FillChar(Got, SizeOf(Got), 0);
  D^.GetData(Got);
  CheckSameData(Data, Got, 'SetData then GetData');

  Check(D^.Valid(cmOK), 'the dialog accepts its data');
  Dispose(D, Done);
  Dispose(Items, Done);
  FinishChecks;
end.
