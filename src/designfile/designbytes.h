// A design as the bytes of a design file, held in memory: what the undo
// history and the clipboard keep. The same records as a saved file, so that
// a state kept this way is exactly what Save would write.
#pragma once
#include "tv/base/types.h"

#include <vector>

class TDesignDialog;
class TStream;

// Writes the design file of Dialog to S: the signature of the version this
// program writes, the dialog with its controls, the field counter.
void WriteDesign(TStream& s, TDesignDialog* dialog, ushort fieldCounter);

// The design file of Dialog as bytes.
std::vector<uchar> DesignBytes(TDesignDialog* dialog, ushort fieldCounter);

// Reads a design file from S (signature, dialog, and the field counter when
// WithCounter is set; a version 0 file has none and gives 100). Null when
// the signature is not one of a design file, the stored object is no design
// dialog, or the stream fails; Readable is false for the first two.
TDesignDialog* ReadDesign(TStream& s, bool withCounter, ushort& fieldCounter, bool& readable);

// The design dialog held in Bytes, with its field counter; null when the
// bytes do not hold a whole design.
TDesignDialog* DesignFromBytes(const std::vector<uchar>& bytes, ushort& fieldCounter);
