{ Builds the dialog of the unit ALLKINDS.PAS (type 2), tells its views
  (ViewDump) and the views its fields hold, and moves a filled data record
  in and out: "data ok", or "data wrong" followed by the fields that did not
  come back. }
program AllKinds2;

{$MODE FPC}
{$H-}

uses Objects, Views, Dialogs, ViewDump, ALLKINDS;

var
  D: PAllKindsDialog;
  Data, Got: AllData;
  Items: PStringCollection;
  Wrong: String;

procedure Same(Ok: Boolean; const Name: String);
begin
  if not Ok then Wrong := Wrong + ' ' + Name;
end;

begin
  D := New(PAllKindsDialog, Init);
  DumpDialog(D, SizeOf(AllData));
  DumpField(D, 'okButton', D^.okButton);
  DumpField(D, 'banner', D^.banner);
  DumpField(D, 'nameLine', D^.nameLine);
  DumpField(D, 'hexLine', D^.hexLine);
  DumpField(D, 'amount', D^.amount);
  DumpField(D, 'list', D^.list);
  DumpField(D, 'notes', D^.notes);
  DumpField(D, 'vbar', D^.vbar);

  Items := New(PStringCollection, Init(2, 2));
  Items^.Insert(NewStr('alpha'));
  Items^.Insert(NewStr('beta'));
  FillChar(Data, SizeOf(Data), 0);
  Data.Name := 'Alice Liddell';
  Data.Phone := '555-1234';
  Data.Count := 42;
  Data.Hex := 'BEEF';
  Data.Code := 'X1';
  Data.Amount := -7;
  Data.Style := 5;
  Data.Size := 3;
  Data.States := $9;
  Data.Choice.List := Items;
  Data.Choice.Selection := 1;
  Data.NotesLength := 5;
  Move(PChar('Hello')^, Data.NotesText, 5);
  Data.ShortLength := 2;
  Move(PChar('Hi')^, Data.ShortText, 2);
  D^.SetData(Data);
  FillChar(Got, SizeOf(Got), $55);
  D^.GetData(Got);

  Wrong := '';
  Same(Got.Name = Data.Name, 'Name');
  Same(Got.Phone = Data.Phone, 'Phone');
  Same(Got.Count = Data.Count, 'Count');
  Same(Got.Hex = Data.Hex, 'Hex');
  Same(Got.Code = Data.Code, 'Code');
  Same(Got.Amount = Data.Amount, 'Amount');
  Same(Got.Style = Data.Style, 'Style');
  Same(Got.Size = Data.Size, 'Size');
  Same(Got.States = Data.States, 'States');
  Same((Got.Choice.List = PCollection(Items)) and (Got.Choice.Selection = 1), 'Choice');
  Same(Got.NotesLength = Data.NotesLength, 'NotesLength');
  Same(CompareByte(Got.NotesText, Data.NotesText, Data.NotesLength) = 0, 'NotesText');
  Same(Got.ShortLength = Data.ShortLength, 'ShortLength');
  Same(CompareByte(Got.ShortText, Data.ShortText, Data.ShortLength) = 0, 'ShortText');
  if Wrong = '' then WriteLn('data ok') else WriteLn('data wrong', Wrong);

  { The list box's collection is the program's: the dialog does not dispose it. }
  Dispose(D, Done);
  Dispose(Items, Done);
end.
