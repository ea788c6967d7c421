// The sky bands and their spans.
#include "charts/core/SkyBands.h"

TSkyBand SkyBandOf(double AAlt, double AHorizon) {
    if (AAlt >= AHorizon)
        return TSkyBand::sbDay;
    // The count of levels reached is also the band's enum value, so the order of TSkyBand matters
    // here: at -7 degrees two levels are passed, which gives sbNautical.
    int band = 0;
    for (double level : TwilightAltitudes) {
        if (AAlt >= level)
            ++band;
    }
    return static_cast<TSkyBand>(band);
}

void AppendBandSpan(std::vector<TBandSpan>& ASpans, qint64 AFrom, qint64 ATo, TSkyBand ABand) {
    if (ATo <= AFrom)
        return;
    // Only a span that touches AFrom is extended; after a gap a new entry starts.
    if (!ASpans.empty() && ASpans.back().Band == ABand && ASpans.back().To == AFrom) {
        ASpans.back().To = ATo;
        return;
    }
    ASpans.push_back({AFrom, ATo, ABand});
}

qint64 SecondsInBand(const std::vector<TBandSpan>& ASpans, TSkyBand ABand) {
    qint64 total = 0;
    for (const TBandSpan& span : ASpans) {
        if (span.Band == ABand)
            total += span.To - span.From;
    }
    return total;
}
