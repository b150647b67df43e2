{ Writes a dialog's views to standard output, one line each, for the C++
  test that compares them with the script the dialog was generated from.

  The first line describes the dialog, then one line per view in the order
  the views were inserted (the frame left out), then "end". Each line is a
  word followed by key=value pairs: strings in hexadecimal (two digits per
  byte), numbers in decimal, links as the index of the linked view (-1 for
  none). }
unit ViewDump;

{$MODE FPC}
{$H-}

interface

uses Objects, Views, Dialogs;

{ The dialog, its views, its data size and the size of the generated data
  record the driver passes. }
procedure DumpDialog(D: PDialog; RecordSize: LongInt);
{ "field NAME=INDEX": the view a field of a generated dialog type holds. }
procedure DumpField(D: PDialog; const Name: String; P: PView);

implementation

uses Validate, Editors, TalvexLong, TalvexColor;

const
  MaxViews = 200;

var
  Order: array[0..MaxViews - 1] of PView;
  Count: Integer;

function HexStr(const S: String): String;
const
  Digits: array[0..15] of Char = '0123456789ABCDEF';
var
  I: Integer;
  R: String;
begin
  R := '';
  for I := 1 to Length(S) do
    R := R + Digits[Ord(S[I]) shr 4] + Digits[Ord(S[I]) and 15];
  HexStr := R;
end;

function PStr(P: PString): String;
begin
  if P = nil then PStr := '' else PStr := P^;
end;

function Num(N: LongInt): String;
var
  S: String;
begin
  Str(N, S);
  Num := S;
end;

procedure Put(const Key, Value: String);
begin
  Write(' ', Key, '=', Value);
end;

{ The views in insertion order: the newest is First, so the list is read
  from First on and turned round. }
procedure CollectViews(D: PDialog);
var
  P: PView;
  I: Integer;
  T: PView;
begin
  Count := 0;
  P := D^.First;
  if P <> nil then
    repeat
      if (P <> PView(D^.Frame)) and (Count < MaxViews) then
      begin
        Order[Count] := P;
        Inc(Count);
      end;
      P := P^.Next;
    until P = D^.First;
  for I := 0 to Count div 2 - 1 do
  begin
    T := Order[I];
    Order[I] := Order[Count - 1 - I];
    Order[Count - 1 - I] := T;
  end;
end;

function IndexOf(P: PView): Integer;
var
  I: Integer;
begin
  IndexOf := -1;
  if P <> nil then
    for I := 0 to Count - 1 do
      if Order[I] = P then IndexOf := I;
end;

function ClassOf(P: PView): String;
var
  T: Pointer;
begin
  T := TypeOf(P^);
  if T = TypeOf(TButton) then ClassOf := 'TButton'
  else if T = TypeOf(TStaticText) then ClassOf := 'TStaticText'
  else if T = TypeOf(TColoredText) then ClassOf := 'TColoredText'
  else if T = TypeOf(TInputLine) then ClassOf := 'TInputLine'
  else if T = TypeOf(TLabel) then ClassOf := 'TLabel'
  else if T = TypeOf(THistory) then ClassOf := 'THistory'
  else if T = TypeOf(TInputLong) then ClassOf := 'TInputLong'
  else if T = TypeOf(TCheckBoxes) then ClassOf := 'TCheckBoxes'
  else if T = TypeOf(TRadioButtons) then ClassOf := 'TRadioButtons'
  else if T = TypeOf(TMultiCheckBoxes) then ClassOf := 'TMultiCheckBoxes'
  else if T = TypeOf(TListBox) then ClassOf := 'TListBox'
  else if T = TypeOf(TMemo) then ClassOf := 'TMemo'
  else if T = TypeOf(TScrollBar) then ClassOf := 'TScrollBar'
  else ClassOf := '?';
end;

procedure PutCommon(P: PView);
var
  R: TRect;
begin
  P^.GetBounds(R);
  Put('bounds', Num(R.A.X) + ',' + Num(R.A.Y) + ',' + Num(R.B.X) + ',' + Num(R.B.Y));
  Put('options', Num(P^.Options));
  Put('events', Num(P^.EventMask));
  Put('help', Num(P^.HelpCtx));
  Put('grow', Num(P^.GrowMode));
end;

procedure PutItems(C: PCluster);
var
  I: Integer;
  S: String;
begin
  S := '';
  for I := 0 to C^.Strings.Count - 1 do
  begin
    if I > 0 then S := S + ',';
    S := S + HexStr(PStr(PString(C^.Strings.At(I))));
  end;
  Put('items', S);
  Put('enabled', Num(C^.EnableMask));
end;

procedure PutValidator(V: PValidator);
var
  T: Pointer;
  S: String;
  I: Integer;
begin
  if V = nil then
  begin
    Put('validator', 'none');
    Exit;
  end;
  T := TypeOf(V^);
  Put('voptions', Num(V^.Options));
  if T = TypeOf(TPXPictureValidator) then
  begin
    Put('validator', 'picture');
    Put('picture', HexStr(PStr(PPXPictureValidator(V)^.Pic)));
  end
  else if T = TypeOf(TRangeValidator) then
  begin
    Put('validator', 'range');
    Put('min', Num(PRangeValidator(V)^.Min));
    Put('max', Num(PRangeValidator(V)^.Max));
  end
  else if T = TypeOf(TFilterValidator) then
  begin
    Put('validator', 'filter');
    { 32 bytes: character c is bit c mod 8 of byte c div 8. }
    S := '';
    for I := 0 to 31 do
      S := S + Chr(0);
    for I := 0 to 255 do
      if Chr(I) in PFilterValidator(V)^.ValidChars then
        S[I div 8 + 1] := Chr(Ord(S[I div 8 + 1]) or (1 shl (I mod 8)));
    Put('chars', HexStr(S));
  end
  else if T = TypeOf(TStringLookupValidator) then
  begin
    Put('validator', 'lookup');
    Put('strings', Num(Ord(PStringLookupValidator(V)^.Strings <> nil)));
  end
  else
    Put('validator', '?');
end;

procedure DumpView(P: PView);
var
  Kind: String;
begin
  Kind := ClassOf(P);
  Write('view');
  Put('class', Kind);
  PutCommon(P);
  if Kind = 'TButton' then
  begin
    Put('title', HexStr(PStr(PButton(P)^.Title)));
    Put('command', Num(PButton(P)^.Command));
    Put('flags', Num(PButton(P)^.Flags));
  end
  else if (Kind = 'TStaticText') or (Kind = 'TColoredText') then
  begin
    Put('text', HexStr(PStr(PStaticText(P)^.Text)));
    if Kind = 'TColoredText' then Put('attr', Num(PColoredText(P)^.Attr));
  end
  else if Kind = 'TLabel' then
  begin
    Put('text', HexStr(PStr(PLabel(P)^.Text)));
    Put('link', Num(IndexOf(PLabel(P)^.Link)));
  end
  else if Kind = 'TInputLine' then
  begin
    Put('maxlen', Num(PInputLine(P)^.MaxLen));
    PutValidator(PInputLine(P)^.Validator);
  end
  else if Kind = 'TInputLong' then
  begin
    Put('maxlen', Num(PInputLong(P)^.MaxLen));
    Put('lower', Num(PInputLong(P)^.LLim));
    Put('upper', Num(PInputLong(P)^.ULim));
    Put('iloptions', Num(PInputLong(P)^.ILOptions));
  end
  else if Kind = 'THistory' then
  begin
    Put('link', Num(IndexOf(PHistory(P)^.Link)));
    Put('id', Num(PHistory(P)^.HistoryId));
  end
  else if (Kind = 'TCheckBoxes') or (Kind = 'TRadioButtons') then
    PutItems(PCluster(P))
  else if Kind = 'TMultiCheckBoxes' then
  begin
    PutItems(PCluster(P));
    Put('selrange', Num(PMultiCheckBoxes(P)^.SelRange));
    Put('mflags', Num(PMultiCheckBoxes(P)^.Flags));
    Put('states', HexStr(PStr(PMultiCheckBoxes(P)^.States)));
  end
  else if Kind = 'TListBox' then
  begin
    Put('columns', Num(PListBox(P)^.NumCols));
    Put('vbar', Num(IndexOf(PListBox(P)^.VScrollBar)));
    Put('hbar', Num(IndexOf(PListBox(P)^.HScrollBar)));
  end
  else if Kind = 'TMemo' then
  begin
    Put('bufsize', Num(PMemo(P)^.BufSize));
    Put('vbar', Num(IndexOf(PMemo(P)^.VScrollBar)));
    Put('hbar', Num(IndexOf(PMemo(P)^.HScrollBar)));
  end;
  WriteLn;
end;

procedure DumpDialog(D: PDialog; RecordSize: LongInt);
var
  R: TRect;
  I: Integer;
begin
  CollectViews(D);
  Write('dialog');
  Put('own', Num(Ord(TypeOf(D^) <> TypeOf(TDialog))));
  Put('title', HexStr(PStr(D^.Title)));
  Put('palette', Num(D^.Palette));
  Put('wflags', Num(D^.Flags));
  Put('datasize', Num(D^.DataSize));
  Put('recordsize', Num(RecordSize));
  D^.GetBounds(R);
  PutCommon(D);
  WriteLn;
  for I := 0 to Count - 1 do
    DumpView(Order[I]);
  WriteLn('end');
end;

procedure DumpField(D: PDialog; const Name: String; P: PView);
begin
  CollectViews(D);
  WriteLn('field ', Name, '=', IndexOf(P));
end;

end.
