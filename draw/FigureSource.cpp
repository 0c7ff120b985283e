// The figure sources of a member's and of a connection's report.
#include "draw/FigureSource.h"

#include "draw/FigConnection.h"
#include "draw/TimberDraw.h"

// Forwards captions and drawing to the member's or the connection's figures, using the records
// each source points to.
std::span<const char* const> TMemberFigures::Captions() const { return FigureCaptions; }

void TMemberFigures::Draw(TCanvas& C, int Width, int Height, int N) const {
    DrawFigure(C, Width, Height, N, *Input, *Res);
}

std::span<const char* const> TConnectionFigures::Captions() const { return ConnectionCaptions; }

// Any number but ConnFigJoint returns with the canvas untouched, not even cleared.
void TConnectionFigures::Draw(TCanvas& C, int Width, int Height, int N) const {
    if (N == ConnFigJoint) DrawConnectionFigure(C, Width, Height, *Input, *Res);
}
