{ TColoredText: a static text drawn in a colour attribute of its own instead
  of the colour its owner's palette gives a static text (stream type 611).

  The Pascal twin of Talvex's C++ run-time class: the same drawing and the
  same stream record (TStaticText's record, then the attribute byte). Written
  for Free Pascal with Free Vision in Turbo Pascal syntax. }
unit TalvexColor;

{$IFDEF FPC}
  {$MODE FPC}
{$ENDIF}
{$H-,X+,V-,R-,Q-}

interface

uses Objects, Drivers, Views, Dialogs;

const
  ColoredTextType = 611;  { stream type number }

type
  PColoredText = ^TColoredText;
  TColoredText = object(TStaticText)
    Attr: Byte;  { bits 0-3 foreground, 4-6 background, 7 blink }
    constructor Init(var Bounds: TRect; const AText: String; Attribute: Byte);
    constructor Load(var S: TStream);
    procedure Draw; virtual;
    { Attr on a colour screen; on black-and-white and monochrome screens the
      colour of an ordinary static text. }
    function GetTheColor: Byte; virtual;
    procedure Store(var S: TStream);
  end;

{ Lays out the line of S that starts at P for a view Width columns wide into
  B, in colour Color: blanks across the width, then the line's words, centred
  while Center is on. A character 3 at P turns Center on; a line break (CR,
  LF or CR LF) ends the paragraph and turns it off. P moves to the start of
  the next line. A word longer than the width is cut. }
procedure FillTextLine(var B: TDrawBuffer; S: String; var P: Integer;
  var Center: Boolean; Width: Integer; Color: Byte);

procedure RegisterTalvexColor;

const
  RColoredText: TStreamRec = (
    ObjType: ColoredTextType;
{$IFDEF FPC}
    VmtLink: TypeOf(TColoredText);
{$ELSE}
    VmtLink: Ofs(TypeOf(TColoredText)^);
{$ENDIF}
    Load: @TColoredText.Load;
    Store: @TColoredText.Store
{$IFDEF FPC}
    ; Next: nil
{$ENDIF}
    );

implementation

uses App;

const
  { Turbo Vision marks static texts as fixed in size (gfFixed); Free Vision
    has no name for the bit, but the stream records carry it. }
  StaticTextGrowMode = $20;

procedure FillTextLine(var B: TDrawBuffer; S: String; var P: Integer;
  var Center: Boolean; Width: Integer; Color: Byte);
var
  L, I, J, Start: Integer;
  CR: Boolean;
begin
  if Width > MaxViewWidth then Width := MaxViewWidth;
  if Width < 0 then Width := 0;
  MoveChar(B, ' ', Color, Width);
  L := Length(S);
  if P > L then Exit;
  if S[P] = #3 then
  begin
    Center := True;
    Inc(P);
  end;
  I := P;
  repeat
    J := P;
    while (P <= L) and (S[P] = ' ') do Inc(P);
    while (P <= L) and (S[P] <> ' ') and (S[P] <> #13) and (S[P] <> #10) do Inc(P);
  until (P > L) or (P >= I + Width) or (S[P] = #13) or (S[P] = #10);
  if P > I + Width then
    if J > I then P := J else P := I + Width;
  if Center then Start := (Width - (P - I)) div 2 else Start := 0;
  if Start < 0 then Start := 0;
  if P > I then MoveBuf(B[Start], S[I], Color, P - I);
  while (P <= L) and (S[P] = ' ') do Inc(P);
  if (P <= L) and ((S[P] = #13) or (S[P] = #10)) then
  begin
    Center := False;
    CR := S[P] = #13;
    Inc(P);
    if CR and (P <= L) and (S[P] = #10) then Inc(P);
  end;
end;

constructor TColoredText.Init(var Bounds: TRect; const AText: String; Attribute: Byte);
begin
  inherited Init(Bounds, AText);
  GrowMode := GrowMode or StaticTextGrowMode;
  Attr := Attribute;
end;

constructor TColoredText.Load(var S: TStream);
begin
  inherited Load(S);
  S.Read(Attr, SizeOf(Byte));
end;

procedure TColoredText.Store(var S: TStream);
begin
  TStaticText.Store(S);
  S.Write(Attr, SizeOf(Byte));
end;

function TColoredText.GetTheColor: Byte;
begin
  if AppPalette = apColor then GetTheColor := Attr
  else GetTheColor := Byte(GetColor(1));
end;

procedure TColoredText.Draw;
var
  S: String;
  B: TDrawBuffer;
  P, Y, W: Integer;
  Center: Boolean;
  Color: Byte;
begin
  W := Size.X;
  if W > MaxViewWidth then W := MaxViewWidth;
  GetText(S);
  Color := GetTheColor;
  P := 1;
  Center := False;
  for Y := 0 to Size.Y - 1 do
  begin
    FillTextLine(B, S, P, Center, W, Color);
    WriteLine(0, Y, W, 1, B);
  end;
end;

procedure RegisterTalvexColor;
begin
  RegisterType(RColoredText);
end;

end.
