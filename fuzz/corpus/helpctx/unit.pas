unit HelpCtx;
interface
const
  hcOpenFile = 1001;
  hcBig = $10 ; { comment }
  hcMax = $FFFF;
  hcOver = 65536;
  hcNeg = -1;
	hcTab	=	7	;
implementation
end.
