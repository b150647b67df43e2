{ Checks for the Pascal test programs: each failed check prints a line, and
  FinishChecks prints the count and ends the program with exit code 1 when
  any check failed. }
unit TestChecks;

{$MODE FPC}
{$H-}

interface

procedure Check(Ok: Boolean; const What: String);
procedure CheckStr(const Got, Want, What: String);
procedure CheckInt(Got, Want: LongInt; const What: String);
function IntStr(N: LongInt): String;
procedure FinishChecks;

implementation

var
  Checks, Failures: Integer;

procedure Check(Ok: Boolean; const What: String);
begin
  Inc(Checks);
  if not Ok then
  begin
    Inc(Failures);
    WriteLn('FAILED: ', What);
  end;
end;

procedure CheckStr(const Got, Want, What: String);
begin
  Check(Got = Want, What + ': got "' + Got + '", want "' + Want + '"');
end;

function IntStr(N: LongInt): String;
var
  S: String;
begin
  Str(N, S);
  IntStr := S;
end;

procedure CheckInt(Got, Want: LongInt; const What: String);
begin
  Check(Got = Want, What + ': got ' + IntStr(Got) + ', want ' + IntStr(Want));
end;

procedure FinishChecks;
begin
  WriteLn(Checks - Failures, ' of ', Checks, ' checks passed');
  if Failures > 0 then Halt(1);
end;

begin
  Checks := 0;
  Failures := 0;
end.
