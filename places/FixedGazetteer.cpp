/*
 * Searches a city list held in memory, ignoring case. One pass puts each match into a single
 * group, name beginnings before other hits, so no city appears twice; blank text finds nothing.
 */
#include "places/FixedGazetteer.h"

#include <algorithm>

TFixedGazetteer::TFixedGazetteer(QList<TCity> ACities) : FCities(std::move(ACities)) {}

QList<TCity> TFixedGazetteer::Search(const QString& AText) const {
    const QString Text = AText.trimmed();
    if (Text.isEmpty()) {
        return {};
    }
    QList<TCity> Starting;
    QList<TCity> Containing;
    for (const TCity& City : FCities) {
        if (City.Name.startsWith(Text, Qt::CaseInsensitive)) {
            Starting.append(City);
        } else if (City.Name.contains(Text, Qt::CaseInsensitive)) {
            Containing.append(City);
        }
    }
    const auto ByPopulation = [](const TCity& A, const TCity& B) {
        return A.Population > B.Population;
    };
    // The stable sort keeps cities of equal population in list order.
    std::stable_sort(Starting.begin(), Starting.end(), ByPopulation);
    std::stable_sort(Containing.begin(), Containing.end(), ByPopulation);
    return Starting + Containing;
}
