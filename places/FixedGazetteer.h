#pragma once
// A gazetteer over a given list of cities (tests, and places typed in by hand).
#include "places/Gazetteer.h"

class TFixedGazetteer : public TGazetteer {
public:
    explicit TFixedGazetteer(QList<TCity> ACities);
    // Cities whose name starts with AText (case and accents as typed, case
    // ignored) come first, then those whose name contains it; larger
    // population first within each group.
    QList<TCity> Search(const QString& AText) const override;

private:
    QList<TCity> FCities;
};
