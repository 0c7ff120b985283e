// The font setters that both document backends share: each checks its value
// and hands the change of the TDocxFont fields to the backend's Change, which
// applies it to a style's font or to the selection.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "calc/Error.h"
#include "word/DocxModel.h"
#include "word/WordApi.h"

class TDocxFontSetters : public TWordFont {
public:
    void SetName(const std::u16string& Name) override {
        if (Name.empty()) throw EError("Ime fonta je prazno.");
        Change([&](TDocxFont& f) { f.Name = Name; });
    }
    void SetSize(double Points) override {
        if (!std::isfinite(Points) || Points < 1 || Points > 1638)
            throw EError("Neispravna veličina fonta.");
        Change([&](TDocxFont& f) { f.Size = Points; });
    }
    void SetBold(bool V) override { Change([&](TDocxFont& f) { f.Bold = V; }); }
    void SetItalic(bool V) override { Change([&](TDocxFont& f) { f.Italic = V; }); }
    void SetSubscript(bool V) override {
        Change([&](TDocxFont& f) {
            f.Subscript = V;
            if (V) f.Superscript = false;
        });
    }
    void SetSuperscript(bool V) override {
        Change([&](TDocxFont& f) {
            f.Superscript = V;
            if (V) f.Subscript = false;
        });
    }
    void SetColor(int Color) override {
        Change([&](TDocxFont& f) { f.Color = Color < 0 ? WordColorAutomatic : (Color & 0xFFFFFF); });
    }

protected:
    virtual void Change(const std::function<void(TDocxFont&)>& Apply) = 0;
};
