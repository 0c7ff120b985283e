// Loads of the list for the tests: one builder per kind, the category last
// (Q only).
#pragma once

#include "calc/LoadRecords.h"

namespace listload {

inline TListLoad Uniform(TListAction Action, double Q, int Category = 0) {
    TListLoad l;
    l.Action = Action;
    l.Category = Category;
    l.Kind = TListKind::Uniform;
    l.Q = Q;
    return l;
}

inline TListLoad Point(TListAction Action, double F, double X, int Category = 0) {
    TListLoad l = Uniform(Action, 0, Category);
    l.Kind = TListKind::Point;
    l.F = F;
    l.X = X;
    return l;
}

// From QA at XA to QB at XB.
inline TListLoad Partial(TListAction Action, double QA, double QB, double XA, double XB,
                         int Category = 0) {
    TListLoad l = Uniform(Action, 0, Category);
    l.Kind = TListKind::Partial;
    l.QA = QA;
    l.QB = QB;
    l.XA = XA;
    l.XB = XB;
    return l;
}

inline TListLoad Area(TListAction Action, double P, double Width, int Category = 0) {
    TListLoad l = Uniform(Action, 0, Category);
    l.Kind = TListKind::Area;
    l.P = P;
    l.Width = Width;
    return l;
}

} // namespace listload
