// What the picture lines of one element's report are drawn from: a member's
// figures, numbered as TFigure, or a connection's. The documents take any of
// them: the metafiles of the .docx, the PDF's figures and their captions.
#pragma once

#include <cstddef>
#include <span>

#include "calc/Connection.h"
#include "calc/TimberCalc.h"
#include "draw/Canvas.h"

class TFigureSource {
public:
    virtual ~TFigureSource() = default;
    // The caption of each figure by its number, in inline markup.
    virtual std::span<const char* const> Captions() const = 0;
    // Clears the canvas white, draws figure N (designed for 800 × 330) and a
    // silver frame; a number without a caption draws nothing.
    virtual void Draw(TCanvas& C, int Width, int Height, int N) const = 0;

    // Whether N names one of the figures (a picture line's number).
    bool HasFigure(int N) const { return N >= 0 && static_cast<std::size_t>(N) < Captions().size(); }
};

// A member's figures, drawn from its input and results. Both are read only
// and must outlive the source.
class TMemberFigures final : public TFigureSource {
public:
    TMemberFigures(const TTimberInput& Input, const TTimberRes& Res) : Input(&Input), Res(&Res) {}
    std::span<const char* const> Captions() const override;
    void Draw(TCanvas& C, int Width, int Height, int N) const override;

private:
    const TTimberInput* Input;
    const TTimberRes* Res;
};

// A connection's figures (ConnectionFigures), drawn from its input and
// results, which must outlive the source.
class TConnectionFigures final : public TFigureSource {
public:
    TConnectionFigures(const TConnectionInput& Input, const TConnectionRes& Res) : Input(&Input), Res(&Res) {}
    std::span<const char* const> Captions() const override;
    void Draw(TCanvas& C, int Width, int Height, int N) const override;

private:
    const TConnectionInput* Input;
    const TConnectionRes* Res;
};
