/*
 * Joins name, region and country with commas, skipping empty parts and a repeated region.
 */
#include "places/Gazetteer.h"

QString TCity::DisplayName() const {
    QStringList Parts{Name};
    if (!Region.isEmpty() && Region != Name) {
        Parts.append(Region);
    }
    if (!Country.isEmpty()) {
        Parts.append(Country);
    }
    return Parts.join(QStringLiteral(", "));
}
