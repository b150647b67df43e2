{ TInputLong: an input line for a signed 32-bit integer with inclusive
  limits, optional hexadecimal input and display, and an optional rule that
  a blank field means zero (stream type 711).

  The Pascal twin of Talvex's C++ run-time class: the same behaviour and the
  same stream record (TInputLine's record, then ILOptions as a word and the
  two limits as longints, little-endian). Written for Free Pascal with Free
  Vision; it keeps to Turbo Pascal syntax so that Borland Pascal 7 takes it
  too. }
unit TalvexLong;

{$IFDEF FPC}
  {$MODE FPC}
{$ENDIF}
{$H-,X+,V-,R-,Q-}

interface

uses Objects, Drivers, Views, Dialogs;

{$IFNDEF FPC}
type
  Sw_Word = Word;
  Sw_Integer = Integer;
{$ENDIF}

const
  ilHex         = $0001;  { "$" hex input allowed; the range message shows hex forms too }
  ilBlankEqZero = $0002;  { an empty field counts as 0 }
  ilDisplayHex  = $0004;  { SetData shows the hex form (implies ilHex) }

  InputLongType = 711;    { stream type number }

type
  PInputLong = ^TInputLong;
  TInputLong = object(TInputLine)
    ILOptions: Word;
    LLim: LongInt;
    ULim: LongInt;
    constructor Init(var Bounds: TRect; AMaxLen: Sw_Integer;
      LowerLim, UpperLim: LongInt; Flags: Word);
    constructor Load(var S: TStream);
    { The data record is one signed 32-bit number. }
    function DataSize: Sw_Word; virtual;
    { The text's value (0 when it does not parse); limits are not checked. }
    procedure GetData(var Rec); virtual;
    { Shows the value clamped to the limits, cut to MaxLen characters. }
    procedure SetData(var Rec); virtual;
    procedure HandleEvent(var Event: TEvent); virtual;
    function Valid(Command: Word): Boolean; virtual;
    { True when the text parses and lies within the limits (an empty text
      becomes "0" first with ilBlankEqZero). }
    function RangeCheck: Boolean; virtual;
    { Tells the user the limits in an error box. }
    procedure RangeError; virtual;
    procedure Store(var S: TStream);
    { The text RangeError shows: the label's text in double quotes, if the
      control has one, then the limits. }
    function RangeMessage: String;
    { The text of the line ('' when it has none). }
    function LineText: String;
  end;

{ "$FF" for 255, "$0" for 0, "-$1F" for -31: eight capital hex digits of the
  absolute value without leading zeros, "$" in front, "-" before that when
  negative. }
function HexForm(N: LongInt): String;

{ Leading blanks, an optional sign, then decimal digits or "$" and hex
  digits (at most 32 bits, two's complement: "$FFFFFFFF" is -1); nothing may
  follow. False for anything else, also a decimal value outside the 32-bit
  range. }
function ParseLong(const S: String; var Value: LongInt): Boolean;

procedure RegisterTalvexLong;

const
  RInputLong: TStreamRec = (
    ObjType: InputLongType;
{$IFDEF FPC}
    VmtLink: TypeOf(TInputLong);
{$ELSE}
    VmtLink: Ofs(TypeOf(TInputLong)^);
{$ENDIF}
    Load: @TInputLong.Load;
    Store: @TInputLong.Store
{$IFDEF FPC}
    ; Next: nil
{$ENDIF}
    );

implementation

uses MsgBox;

function HexForm(N: LongInt): String;
const
  Digits: array[0..15] of Char = '0123456789ABCDEF';
var
  M: LongInt;
  S: String;
  I: Integer;
begin
  { The magnitude as 32 bits; -MinLongInt wraps to the same bits, which
    read as the unsigned $80000000. }
  if N < 0 then M := -N else M := N;
  S := '';
  for I := 7 downto 0 do
    S := S + Digits[(M shr (I * 4)) and $F];
  while (Length(S) > 1) and (S[1] = '0') do
    Delete(S, 1, 1);
  if N < 0 then HexForm := '-$' + S else HexForm := '$' + S;
end;

function ParseLong(const S: String; var Value: LongInt): Boolean;
var
  P, L, D: Integer;
  Negative: Boolean;
  Acc: LongInt;
  C: Char;
begin
  ParseLong := False;
  L := Length(S);
  P := 1;
  while (P <= L) and (S[P] = ' ') do Inc(P);
  Negative := False;
  if (P <= L) and ((S[P] = '+') or (S[P] = '-')) then
  begin
    Negative := S[P] = '-';
    Inc(P);
  end;
  if P > L then Exit;
  Acc := 0;
  if S[P] = '$' then
  begin
    Inc(P);
    if P > L then Exit;
    while P <= L do
    begin
      C := S[P];
      case C of
        '0'..'9': D := Ord(C) - Ord('0');
        'A'..'F': D := Ord(C) - Ord('A') + 10;
        'a'..'f': D := Ord(C) - Ord('a') + 10;
      else
        Exit;
      end;
      { A fifth nibble at the top would go past 32 bits. }
      if (Acc shr 28) and $F <> 0 then Exit;
      Acc := (Acc shl 4) or D;
      Inc(P);
    end;
    if Negative then Acc := -Acc;
  end
  else
  begin
    { Built as a negative number so that -2147483648 fits. }
    while P <= L do
    begin
      C := S[P];
      if (C < '0') or (C > '9') then Exit;
      D := Ord(C) - Ord('0');
      if (Acc < -214748364) or ((Acc = -214748364) and (D > 8)) then Exit;
      Acc := Acc * 10 - D;
      Inc(P);
    end;
    if not Negative then
    begin
      if Acc = -2147483647 - 1 then Exit;
      Acc := -Acc;
    end;
  end;
  Value := Acc;
  ParseLong := True;
end;

{ Puts T into the line's text buffer, cut to MaxLen characters. }
procedure SetText(var Line: TInputLong; T: String);
begin
  with Line do
  begin
    if Data = nil then Exit;
    if MaxLen <= 0 then T := ''
    else if Length(T) > MaxLen then T[0] := Chr(MaxLen);
    Data^ := T;
  end;
end;

constructor TInputLong.Init(var Bounds: TRect; AMaxLen: Sw_Integer;
  LowerLim, UpperLim: LongInt; Flags: Word);
begin
  inherited Init(Bounds, AMaxLen);
  LLim := LowerLim;
  ULim := UpperLim;
  if Flags and ilDisplayHex <> 0 then Flags := Flags or ilHex;
  ILOptions := Flags;
  if ILOptions and ilBlankEqZero <> 0 then SetText(Self, '0');
end;

constructor TInputLong.Load(var S: TStream);
{$IFDEF FPC}
var
  T: String;
{$ENDIF}
begin
  inherited Load(S);
{$IFDEF FPC}
  { Free Vision's TInputLine.Load sizes the text buffer to the stored text;
    typing or SetData may fill it up to MaxLen characters, so it gets room
    for those. A damaged stream may claim more than a string holds. }
  if MaxLen > 255 then MaxLen := 255;
  if MaxLen < 0 then MaxLen := 0;
  if Data <> nil then
  begin
    T := Data^;
    FreeMem(Data);
  end
  else T := '';
  GetMem(Data, MaxLen + 1);
  SetText(Self, T);
  if CurPos > Length(Data^) then CurPos := Length(Data^);
  if FirstPos > Length(Data^) then FirstPos := Length(Data^);
  if SelStart > Length(Data^) then SelStart := Length(Data^);
  if SelEnd > Length(Data^) then SelEnd := Length(Data^);
{$ENDIF}
  S.Read(ILOptions, SizeOf(Word));
  S.Read(LLim, SizeOf(LongInt));
  S.Read(ULim, SizeOf(LongInt));
end;

procedure TInputLong.Store(var S: TStream);
begin
  TInputLine.Store(S);
  S.Write(ILOptions, SizeOf(Word));
  S.Write(LLim, SizeOf(LongInt));
  S.Write(ULim, SizeOf(LongInt));
end;

function TInputLong.LineText: String;
begin
  if Data = nil then LineText := '' else LineText := Data^;
end;

function TInputLong.DataSize: Sw_Word;
begin
  DataSize := SizeOf(LongInt);
end;

procedure TInputLong.GetData(var Rec);
var
  V: LongInt;
begin
  if not ParseLong(LineText, V) then V := 0;
  LongInt(Rec) := V;
end;

procedure TInputLong.SetData(var Rec);
var
  L: LongInt;
  T: String;
begin
  L := LongInt(Rec);
  if L > ULim then L := ULim
  else if L < LLim then L := LLim;
  if ILOptions and ilDisplayHex <> 0 then T := HexForm(L)
  else Str(L, T);
  SetText(Self, T);
  SelectAll(True);
end;

function TInputLong.RangeCheck: Boolean;
var
  V: LongInt;
begin
  if (LineText = '') and (ILOptions and ilBlankEqZero <> 0) then
  begin
    SetText(Self, '0');
    DrawView;
  end;
  RangeCheck := ParseLong(LineText, V) and (V >= LLim) and (V <= ULim);
end;

function TInputLong.RangeMessage: String;
var
  Lo, Hi, T, M: String;
  P, First: PView;
  I: Integer;
begin
  Str(LLim, Lo);
  Str(ULim, Hi);
  if ILOptions and ilHex <> 0 then
  begin
    Lo := Lo + '(' + HexForm(LLim) + ')';
    Hi := Hi + '(' + HexForm(ULim) + ')';
  end;
  M := '';
  if Owner <> nil then
  begin
    { The first view that is exactly a TLabel naming this control. }
    First := Owner^.First;
    P := First;
    if P <> nil then
      repeat
        if (TypeOf(P^) = TypeOf(TLabel)) and (PLabel(P)^.Link = @Self) then
        begin
          T := '';
          if PLabel(P)^.Text <> nil then T := PLabel(P)^.Text^;
          M := '"';
          for I := 1 to Length(T) do
            if T[I] <> '~' then M := M + T[I];
          M := M + '"';
          P := nil;
        end
        else
        begin
          P := P^.Next;
          if P = First then P := nil;
        end;
      until P = nil;
  end;
  RangeMessage := M + #13#10'Value not within range ' + Lo + ' to ' + Hi;
end;

procedure TInputLong.RangeError;
var
  M: String;
  P: PString;
begin
  { Passed as a parameter: MessageBox would read a "%" in the label text as
    a format specifier. }
  M := RangeMessage;
  P := @M;
  MessageBox('%s', @P, mfError + mfOKButton);
end;

procedure TInputLong.HandleEvent(var Event: TEvent);
var
  C: Char;
  Pass: Boolean;
begin
  if Event.What = evKeyDown then
  begin
    if ((Event.KeyCode = kbTab) or (Event.KeyCode = kbShiftTab)) and not RangeCheck then
    begin
      RangeError;
      SelectAll(True);
      ClearEvent(Event);
    end;
    if (Event.What = evKeyDown) and (Event.CharCode <> #0) then
    begin
      C := UpCase(Event.CharCode);
      Event.CharCode := C;
      case C of
        '0'..'9', #1..#27: Pass := True;
        '-': Pass := (LLim < 0) and (CurPos = 0);
        '$': Pass := ILOptions and ilHex <> 0;
        'A'..'F': Pass := Pos('$', LineText) > 0;
      else
        Pass := False;
      end;
      if not Pass then ClearEvent(Event);
    end;
  end;
  inherited HandleEvent(Event);
end;

function TInputLong.Valid(Command: Word): Boolean;
var
  OK: Boolean;
begin
  OK := inherited Valid(Command);
  if OK and (Command <> cmValid) and (Command <> cmCancel) and not RangeCheck then
  begin
    RangeError;
    Select;
    SelectAll(True);
    OK := False;
  end;
  Valid := OK;
end;

procedure RegisterTalvexLong;
begin
  RegisterType(RInputLong);
end;

end.
