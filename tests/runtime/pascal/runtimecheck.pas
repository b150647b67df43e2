{ Checks of the Pascal run-time units TalvexLong and TalvexColor, without a
  terminal.

    runtimecheck             the number rules, data transfer, range messages,
                             key filter, colour rule, text layout and stream
                             round trips
    runtimecheck write FILE  stores the exchange objects in FILE
    runtimecheck read FILE   loads the exchange objects from FILE (written by
                             the C++ run-time library) and checks every field

  Exit code 0 when every check passed, 1 otherwise (each failure is printed),
  2 for a wrong command line. }
program RuntimeCheck;

{$MODE FPC}
{$H-}

uses Objects, Drivers, Views, Dialogs, App, TalvexLong, TalvexColor, TestChecks;

{ ------------------------------------------------------------------ a TInputLong that records its range errors }

type
  PTestLong = ^TTestLong;
  TTestLong = object(TInputLong)
    Errors: Integer;
    LastMessage: String;
    procedure RangeError; virtual;
  end;

procedure TTestLong.RangeError;
begin
  Inc(Errors);
  LastMessage := RangeMessage;
end;

{ A label of a class of its own: not a TLabel for the range message. }
type
  POwnLabel = ^TOwnLabel;
  TOwnLabel = object(TLabel)
  end;

function NewLong(MaxLen: Integer; Lo, Hi: LongInt; Flags: Word): PTestLong;
var
  R: TRect;
  P: PTestLong;
begin
  R.Assign(0, 0, 12, 1);
  P := New(PTestLong, Init(R, MaxLen, Lo, Hi, Flags));
  P^.Errors := 0;
  P^.LastMessage := '';
  NewLong := P;
end;

procedure SetLineText(P: PInputLong; const T: String);
begin
  P^.Data^ := T;
  P^.CurPos := Length(T);
  P^.SelStart := 0;
  P^.SelEnd := 0;
end;

{ ------------------------------------------------------------------ number forms }

procedure CheckNumberForms;
type
  THexCase = record N: LongInt; T: String[12]; end;
  TParseCase = record T: String[14]; Ok: Boolean; V: LongInt; end;
const
  HexCases: array[1..6] of THexCase = (
    (N: 255; T: '$FF'), (N: 0; T: '$0'), (N: -31; T: '-$1F'), (N: 16; T: '$10'),
    (N: 2147483647; T: '$7FFFFFFF'), (N: -2147483647 - 1; T: '-$80000000'));
  ParseCases: array[1..22] of TParseCase = (
    (T: '12'; Ok: True; V: 12), (T: '  12'; Ok: True; V: 12), (T: '+5'; Ok: True; V: 5),
    (T: '-5'; Ok: True; V: -5), (T: '$FF'; Ok: True; V: 255), (T: '$ff'; Ok: True; V: 255),
    (T: '-$1F'; Ok: True; V: -31), (T: '$FFFFFFFF'; Ok: True; V: -1),
    (T: '$000000FF'; Ok: True; V: 255), (T: '-2147483648'; Ok: True; V: -2147483647 - 1),
    (T: '2147483647'; Ok: True; V: 2147483647),
    (T: ''; Ok: False; V: 0), (T: '-'; Ok: False; V: 0), (T: '$'; Ok: False; V: 0),
    (T: '12a'; Ok: False; V: 0), (T: '12 '; Ok: False; V: 0), (T: '2147483648'; Ok: False; V: 0),
    (T: '-2147483649'; Ok: False; V: 0), (T: '$100000000'; Ok: False; V: 0),
    (T: '$G'; Ok: False; V: 0), (T: '+-1'; Ok: False; V: 0), (T: '1.5'; Ok: False; V: 0));
  RoundTrip: array[1..8] of LongInt = (0, 1, -1, 255, -31, 65536, 2147483647, -2147483647 - 1);
var
  I: Integer;
  V: LongInt;
  Ok: Boolean;
begin
  for I := Low(HexCases) to High(HexCases) do
    CheckStr(HexForm(HexCases[I].N), HexCases[I].T, 'HexForm(' + IntStr(HexCases[I].N) + ')');
  for I := Low(ParseCases) to High(ParseCases) do
  begin
    V := 12345;
    Ok := ParseLong(ParseCases[I].T, V);
    Check(Ok = ParseCases[I].Ok, 'ParseLong("' + ParseCases[I].T + '") succeeds: ' + IntStr(Ord(Ok)));
    if Ok and ParseCases[I].Ok then
      CheckInt(V, ParseCases[I].V, 'ParseLong("' + ParseCases[I].T + '")');
  end;
  for I := Low(RoundTrip) to High(RoundTrip) do
  begin
    V := 0;
    Check(ParseLong(HexForm(RoundTrip[I]), V) and (V = RoundTrip[I]),
      'HexForm of ' + IntStr(RoundTrip[I]) + ' parses back');
  end;
end;

{ ------------------------------------------------------------------ construction and data transfer }

procedure CheckDataTransfer;
type
  TSetCase = record Value, Lo, Hi: LongInt; Flags: Word; MaxLen: Integer; T: String[12]; Back: LongInt; end;
const
  Cases: array[1..5] of TSetCase = (
    (Value: 255; Lo: -1000; Hi: 1000; Flags: ilDisplayHex; MaxLen: 11; T: '$FF'; Back: 255),
    (Value: -31; Lo: -1000; Hi: 1000; Flags: ilDisplayHex; MaxLen: 11; T: '-$1F'; Back: -31),
    (Value: 1000; Lo: 0; Hi: 999; Flags: 0; MaxLen: 11; T: '999'; Back: 999),
    (Value: 1000; Lo: 0; Hi: 999; Flags: 0; MaxLen: 2; T: '99'; Back: 99),
    (Value: -5; Lo: 0; Hi: 999; Flags: 0; MaxLen: 11; T: '0'; Back: 0));
var
  I: Integer;
  P: PTestLong;
  V, Got: LongInt;
begin
  P := NewLong(11, 0, 10, ilDisplayHex);
  CheckInt(P^.ILOptions, ilDisplayHex or ilHex, 'ilDisplayHex adds ilHex');
  CheckStr(P^.LineText, '', 'a new line without ilBlankEqZero is empty');
  Dispose(P, Done);
  P := NewLong(11, 0, 10, ilBlankEqZero);
  CheckStr(P^.LineText, '0', 'a new line with ilBlankEqZero shows 0');
  CheckInt(P^.DataSize, 4, 'DataSize');
  Dispose(P, Done);

  for I := Low(Cases) to High(Cases) do
    with Cases[I] do
    begin
      P := NewLong(MaxLen, Lo, Hi, Flags);
      V := Value;
      P^.SetData(V);
      CheckStr(P^.LineText, T, 'SetData(' + IntStr(Value) + ')');
      CheckInt(P^.SelEnd, Length(T), 'SetData selects the text');
      Got := 0;
      P^.GetData(Got);
      CheckInt(Got, Back, 'GetData after SetData(' + IntStr(Value) + ')');
      Dispose(P, Done);
    end;

  P := NewLong(11, 0, 10, ilHex);
  SetLineText(P, 'junk');
  V := 77;
  P^.GetData(V);
  CheckInt(V, 0, 'GetData of text that does not parse');
  SetLineText(P, '$7F');
  P^.GetData(V);
  CheckInt(V, 127, 'GetData does not check the limits');
  Dispose(P, Done);
end;

{ ------------------------------------------------------------------ range rules }

procedure CheckRanges;
var
  P: PTestLong;
  G: PGroup;
  L: PLabel;
  R: TRect;
begin
  P := NewLong(11, 0, 80, ilBlankEqZero);
  SetLineText(P, '');
  Check(P^.RangeCheck, 'an empty field counts as 0 with ilBlankEqZero');
  CheckStr(P^.LineText, '0', 'RangeCheck fills in the 0');
  Dispose(P, Done);

  P := NewLong(11, 1, 50, 0);
  SetLineText(P, '');
  Check(not P^.RangeCheck, 'an empty field fails without ilBlankEqZero');
  Check(not P^.Valid(cmOK), 'Valid(cmOK) refuses an empty field');
  CheckInt(P^.Errors, 1, 'Valid(cmOK) shows the range message');
  CheckStr(P^.LastMessage, #13#10'Value not within range 1 to 50', 'range message without a label');
  Check(P^.Valid(cmCancel), 'Valid(cmCancel) accepts');
  Check(P^.Valid(cmValid), 'Valid(cmValid) accepts');
  CheckInt(P^.Errors, 1, 'no message for cmCancel and cmValid');
  SetLineText(P, '51');
  Check(not P^.Valid(cmOK), 'a value over the upper limit is refused');
  CheckInt(P^.SelStart, 0, 'a refused value is selected from its start');
  CheckInt(P^.SelEnd, 2, 'a refused value is selected to its end');
  SetLineText(P, '50');
  Check(P^.Valid(cmOK), 'the upper limit itself is accepted');
  SetLineText(P, '$10');
  Check(P^.RangeCheck, 'hex text parses without ilHex too (only typing "$" needs it)');
  Dispose(P, Done);

  P := NewLong(11, -40, 9, ilHex);
  SetLineText(P, '$9');
  Check(P^.RangeCheck, 'a hex value within the limits');
  SetLineText(P, '-$28');
  Check(P^.RangeCheck, 'a negative hex value at the lower limit');
  SetLineText(P, '-41');
  Check(not P^.RangeCheck, 'below the lower limit');
  CheckStr(P^.RangeMessage, #13#10'Value not within range -40(-$28) to 9($9)',
    'the range message shows hex forms with ilHex');
  Dispose(P, Done);

  { The label: the first view that is exactly a TLabel linked to the line. }
  R.Assign(0, 0, 40, 10);
  G := New(PGroup, Init(R));
  P := NewLong(11, 1, 50, 0);
  R.Assign(2, 1, 14, 2);
  { Insert puts a view in front: the group lists them from the last inserted. }
  G^.Insert(New(PLabel, Init(R, '~S~econd label', P)));
  G^.Insert(P);
  L := New(PLabel, Init(R, '~L~ower limit', P));
  G^.Insert(L);
  G^.Insert(New(PLabel, Init(R, '~O~ther', nil)));
  G^.Insert(New(POwnLabel, Init(R, '~N~ot a plain label', P)));
  CheckStr(P^.RangeMessage, '"Lower limit"'#13#10'Value not within range 1 to 50',
    'the range message starts with the label text');
  P^.Valid(cmOK);
  CheckStr(P^.LastMessage, '"Lower limit"'#13#10'Value not within range 1 to 50',
    'Valid shows that message');
  Dispose(G, Done);
end;

{ ------------------------------------------------------------------ key filter }

{ Gives the line the key and returns what is left of the event (evNothing
  when the line took it or refused it). }
function PressKey(P: PInputLong; Key: Word): Word;
var
  E: TEvent;
begin
  E.What := evKeyDown;
  E.KeyCode := Key;
  P^.HandleEvent(E);
  PressKey := E.What;
end;

procedure CheckKeys;
type
  TKeyCase = record
    Name: String[60];
    Lo, Hi: LongInt;
    Flags: Word;
    Keys: array[1..4] of Word;
    T: String[8];
  end;
const
  K1 = $0231; K2 = $0332; KMinus = $0C2D; KDollar = $0524; KUpperA = $1E41; KLowerA = $1E61;
  KLowerF = $2166; KLowerX = $2D78; KSpace = $3920; KCtrlA = $1E01;
  Cases: array[1..9] of TKeyCase = (
    (Name: 'digits'; Lo: 0; Hi: 100; Flags: 0; Keys: (K1, K2, 0, 0); T: '12'),
    (Name: 'minus at the start with a negative limit'; Lo: -10; Hi: 10; Flags: 0; Keys: (KMinus, K1, 0, 0); T: '-1'),
    (Name: 'minus without a negative limit'; Lo: 0; Hi: 10; Flags: 0; Keys: (KMinus, K1, 0, 0); T: '1'),
    (Name: 'minus after the start'; Lo: -10; Hi: 10; Flags: 0; Keys: (K1, KMinus, 0, 0); T: '1'),
    (Name: 'dollar without ilHex'; Lo: 0; Hi: 1000; Flags: 0; Keys: (KDollar, K1, 0, 0); T: '1'),
    (Name: 'hex letters need a dollar'; Lo: 0; Hi: 1000; Flags: ilHex; Keys: (KUpperA, KDollar, KUpperA, KLowerF); T: '$AF'),
    (Name: 'letters are upper-cased'; Lo: 0; Hi: 1000; Flags: ilHex; Keys: (KDollar, KLowerA, 0, 0); T: '$A'),
    (Name: 'other characters are refused'; Lo: 0; Hi: 1000; Flags: ilHex; Keys: (KLowerX, KSpace, K2, 0); T: '2'),
    (Name: 'control characters pass (Ctrl-A: word left)'; Lo: 0; Hi: 1000; Flags: 0; Keys: (K1, KCtrlA, K2, 0); T: '21'));
var
  I, K: Integer;
  P: PTestLong;
begin
  for I := Low(Cases) to High(Cases) do
    with Cases[I] do
    begin
      P := NewLong(11, Lo, Hi, Flags);
      P^.State := P^.State or sfSelected;
      for K := 1 to 4 do
        if Keys[K] <> 0 then PressKey(P, Keys[K]);
      CheckStr(P^.LineText, T, 'keys: ' + Name);
      Dispose(P, Done);
    end;

  P := NewLong(11, 0, 9, ilHex);
  P^.State := P^.State or sfSelected;
  SetLineText(P, '12');
  CheckInt(PressKey(P, kbTab), evNothing, 'Tab out of range is cleared (the focus stays)');
  CheckInt(P^.Errors, 1, 'Tab out of range shows the range message');
  CheckInt(P^.SelEnd, 2, 'Tab out of range selects the text');
  PressKey(P, kbShiftTab);
  CheckInt(P^.Errors, 2, 'Shift-Tab out of range shows the range message');
  Dispose(P, Done);

  P := NewLong(11, 0, 80, ilBlankEqZero);
  P^.State := P^.State or sfSelected;
  SetLineText(P, '');
  CheckInt(PressKey(P, kbTab), evKeyDown, 'Tab within range goes on to the owner');
  CheckStr(P^.LineText, '0', 'Tab on an empty field with ilBlankEqZero shows 0');
  CheckInt(P^.Errors, 0, 'and is accepted');
  Dispose(P, Done);
end;

{ ------------------------------------------------------------------ coloured text }

function LineChars(const B: TDrawBuffer; Width: Integer): String;
var
  I: Integer;
  S: String;
begin
  S := '';
  for I := 0 to Width - 1 do
    S := S + Chr(Lo(B[I]));
  LineChars := S;
end;

function LineInColour(const B: TDrawBuffer; Width: Integer; Color: Byte): Boolean;
var
  I: Integer;
begin
  LineInColour := True;
  for I := 0 to Width - 1 do
    if Hi(B[I]) <> Color then LineInColour := False;
end;

procedure CheckLayout(const S: String; Width: Integer; const Lines: array of String; const What: String);
var
  B: TDrawBuffer;
  P, Y: Integer;
  Center: Boolean;
begin
  P := 1;
  Center := False;
  for Y := 0 to High(Lines) do
  begin
    FillTextLine(B, S, P, Center, Width, $1F);
    CheckStr(LineChars(B, Width), Lines[Y], What + ', line ' + IntStr(Y + 1));
    Check(LineInColour(B, Width, $1F), What + ', line ' + IntStr(Y + 1) + ' in the given colour');
  end;
end;

procedure CheckColoredText;
var
  R: TRect;
  D: PDialog;
  T: PColoredText;
  Plain: PStaticText;
  Palette: Integer;
begin
  R.Assign(0, 0, 30, 6);
  D := New(PDialog, Init(R, 'Colours'));
  R.Assign(2, 2, 20, 3);
  T := New(PColoredText, Init(R, 'Sample', $4E));
  Plain := New(PStaticText, Init(R, 'Plain'));
  D^.Insert(T);
  D^.Insert(Plain);
  CheckInt(T^.Attr, $4E, 'Init keeps the attribute');
  CheckInt(T^.GrowMode and $20, $20, 'a coloured text is fixed in size like a static text');
  Palette := AppPalette;
  AppPalette := apColor;
  CheckInt(T^.GetTheColor, $4E, 'own attribute on a colour screen');
  AppPalette := apBlackWhite;
  CheckInt(T^.GetTheColor, Plain^.GetColor(1), 'static-text colour on a black-and-white screen');
  AppPalette := apMonochrome;
  CheckInt(T^.GetTheColor, Plain^.GetColor(1), 'static-text colour on a monochrome screen');
  AppPalette := Palette;
  Dispose(D, Done);

  CheckLayout(#3'ab cd'#13'Longerthanten word', 10, ['  ab cd   ', 'Longerthan', 'ten word  '],
    'centred line, then a long word cut');
  CheckLayout(#3'aaa bbb ccc'#13#10'dd', 5, [' aaa ', ' bbb ', ' ccc ', 'dd   ', '     '],
    'centred until the line break');
  CheckLayout('one'#10'two', 6, ['one   ', 'two   '], 'a line feed alone breaks');
  CheckLayout('', 3, ['   '], 'an empty text');
end;

{ ------------------------------------------------------------------ streams }

{ The objects the C++ run-time library stores and loads the same way. }
procedure MakeExchangeObjects(var A, B: PInputLong; var C: PColoredText);
var
  R: TRect;
begin
  R.Assign(1, 2, 11, 3);
  A := New(PInputLong, Init(R, 6, -5, 300, ilHex or ilBlankEqZero));
  R.Assign(0, 0, 12, 1);
  B := New(PInputLong, Init(R, 11, -1000, 1000, ilDisplayHex));
  B^.Data^ := '$FF';
  B^.CurPos := 3;
  B^.SelStart := 1;
  B^.SelEnd := 3;
  B^.HelpCtx := 42;
  R.Assign(2, 1, 20, 3);
  C := New(PColoredText, Init(R, #3'Hello'#13'World', $4E));
end;

{ True when P is an object of the class whose VMT is VMT. }
function IsA(P: PObject; VMT: Pointer; const What: String): Boolean;
begin
  Check(P <> nil, What + ' was read');
  IsA := (P <> nil) and (TypeOf(P^) = VMT);
  if P <> nil then Check(TypeOf(P^) = VMT, What + ' has its class');
end;

{ The fields of the view record. }
procedure CheckView(const V, Want: TView; const What: String);
begin
  CheckInt(V.Origin.X, Want.Origin.X, What + ' Origin.X');
  CheckInt(V.Origin.Y, Want.Origin.Y, What + ' Origin.Y');
  CheckInt(V.Size.X, Want.Size.X, What + ' Size.X');
  CheckInt(V.Size.Y, Want.Size.Y, What + ' Size.Y');
  CheckInt(V.GrowMode, Want.GrowMode, What + ' GrowMode');
  CheckInt(V.HelpCtx, Want.HelpCtx, What + ' HelpCtx');
  CheckInt(V.Options, Want.Options, What + ' Options');
  CheckInt(V.EventMask, Want.EventMask, What + ' EventMask');
end;

procedure CheckLong(P: PObject; const Want: TInputLong; const What: String);
var
  L: PInputLong;
begin
  if not IsA(P, TypeOf(TInputLong), What) then Exit;
  L := PInputLong(P);
  CheckView(L^, Want, What);
  CheckInt(L^.MaxLen, Want.MaxLen, What + ' MaxLen');
  CheckInt(L^.CurPos, Want.CurPos, What + ' CurPos');
  CheckInt(L^.SelStart, Want.SelStart, What + ' SelStart');
  CheckInt(L^.SelEnd, Want.SelEnd, What + ' SelEnd');
  CheckStr(L^.LineText, Want.LineText, What + ' text');
  Check(L^.Validator = nil, What + ' has no validator');
  CheckInt(L^.ILOptions, Want.ILOptions, What + ' ILOptions');
  CheckInt(L^.LLim, Want.LLim, What + ' LLim');
  CheckInt(L^.ULim, Want.ULim, What + ' ULim');
end;

procedure CheckColored(P: PObject; const Want: TColoredText; const What: String);
var
  T: PColoredText;
  S, W: String;
begin
  if not IsA(P, TypeOf(TColoredText), What) then Exit;
  T := PColoredText(P);
  CheckView(T^, Want, What);
  T^.GetText(S);
  Want.GetText(W);
  CheckStr(S, W, What + ' text');
  CheckInt(T^.Attr, Want.Attr, What + ' Attr');
end;

{ Reads the three exchange objects from S and compares them with new ones. }
procedure CheckExchangeObjects(var S: TStream; const Source: String);
var
  A, B: PInputLong;
  C: PColoredText;
  P1, P2, P3: PObject;
begin
  MakeExchangeObjects(A, B, C);
  P1 := S.Get;
  P2 := S.Get;
  P3 := S.Get;
  CheckInt(S.Status, stOk, Source + ': stream status');
  CheckLong(P1, A^, Source + ': first TInputLong');
  CheckLong(P2, B^, Source + ': second TInputLong');
  CheckColored(P3, C^, Source + ': TColoredText');
  if P1 <> nil then Dispose(P1, Done);
  if P2 <> nil then Dispose(P2, Done);
  if P3 <> nil then Dispose(P3, Done);
  Dispose(A, Done);
  Dispose(B, Done);
  Dispose(C, Done);
end;

procedure PutExchangeObjects(var S: TStream);
var
  A, B: PInputLong;
  C: PColoredText;
begin
  MakeExchangeObjects(A, B, C);
  S.Put(A);
  S.Put(B);
  S.Put(C);
  Dispose(A, Done);
  Dispose(B, Done);
  Dispose(C, Done);
end;

procedure CheckStreams;
var
  M: TMemoryStream;
  P: PObject;
  L: PInputLong;
  V: LongInt;
  Size: LongInt;
  Bytes: array[0..255] of Byte;
  Cut: TMemoryStream;
begin
  M.Init(0, 256);
  M.TPCompatible := True;
  PutExchangeObjects(M);
  CheckInt(M.Status, stOk, 'round trip: stored');
  { Each: type word, view, own fields; a line has five words, its text, a
    validator word and ten bytes of its own. }
  CheckInt(M.GetSize, (2 + 22 + 10 + 2 + 2 + 10) + (2 + 22 + 10 + 4 + 2 + 10) + (2 + 22 + 13 + 1),
    'round trip: two TInputLong records and a TColoredText record');
  M.Seek(0);
  CheckExchangeObjects(M, 'round trip');
  CheckInt(M.GetPos, M.GetSize, 'round trip: the whole stream was read');

  { A loaded line takes as many characters as its MaxLen allows. }
  M.Seek(0);
  P := M.Get;
  Check((P <> nil) and (TypeOf(P^) = TypeOf(TInputLong)), 'round trip: a TInputLong again');
  if (P <> nil) and (TypeOf(P^) = TypeOf(TInputLong)) then
  begin
    L := PInputLong(P);
    V := 300;
    L^.SetData(V);
    CheckStr(L^.LineText, '300', 'a loaded line takes new text');
    L^.ULim := 999999;
    V := 123456;
    L^.SetData(V);
    CheckStr(L^.LineText, '123456', 'a loaded line takes MaxLen characters');
    Dispose(P, Done);
  end;

  { A record cut short leaves the stream in error and nothing read wrongly. }
  Size := 30;
  M.Seek(0);
  M.Read(Bytes, Size);
  Cut.Init(0, 256);
  Cut.TPCompatible := True;
  Cut.Write(Bytes, Size);
  Cut.Seek(0);
  P := Cut.Get;
  Check(Cut.Status <> stOk, 'a record cut short sets the stream status');
  if P <> nil then Dispose(P, Done);
  Cut.Done;
  M.Done;
end;

{ ------------------------------------------------------------------ exchange files }

function WriteFile(const Name: String): Boolean;
var
  S: TBufStream;
begin
  S.Init(Name, stCreate, 1024);
  S.TPCompatible := True;
  PutExchangeObjects(S);
  S.Flush;
  WriteFile := S.Status = stOk;
  if S.Status <> stOk then WriteLn('Cannot write ', Name, ': stream status ', S.Status);
  S.Done;
end;

procedure ReadFile(const Name: String);
var
  S: TBufStream;
begin
  S.Init(Name, stOpenRead, 1024);
  S.TPCompatible := True;
  CheckInt(S.Status, stOk, Name + ': opened');
  if S.Status = stOk then
  begin
    CheckExchangeObjects(S, Name);
    CheckInt(S.GetPos, S.GetSize, Name + ': the whole file was read');
  end;
  S.Done;
end;

begin
  RegisterObjects;
  RegisterViews;
  RegisterDialogs;
  RegisterTalvexLong;
  RegisterTalvexColor;
  if (ParamCount = 2) and (ParamStr(1) = 'write') then
  begin
    if not WriteFile(ParamStr(2)) then Halt(1);
    Halt(0);
  end
  else if (ParamCount = 2) and (ParamStr(1) = 'read') then
    ReadFile(ParamStr(2))
  else if ParamCount = 0 then
  begin
    CheckNumberForms;
    CheckDataTransfer;
    CheckRanges;
    CheckKeys;
    CheckColoredText;
    CheckStreams;
  end
  else
  begin
    WriteLn('usage: runtimecheck [write FILE | read FILE]');
    Halt(2);
  end;
  FinishChecks;
end.
