#include "db/files/luminaire_files.h"

#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "db/files/field_values.h"

#include <string>

namespace zorvel {

namespace {

// Which value field `field` (counted from 1) of a lamp list holds.
std::string DescribeLampField(int field) {
    if (field <= 1) {
        return "the number of lamps";
    }
    const int lamp = (field - 2) / 2 + 1;
    return std::string((field - 2) % 2 == 0 ? "LampName" : "LampFlux") + " of lamp " +
           std::to_string(lamp);
}

// Which table cell field `field` (counted from 1) of a utilization table holds.
std::string DescribeTableField(int field) {
    const int index = field - 1;
    return "the factor of column " + std::to_string(index % UtilFactorColumns) + ", row " +
           std::to_string(index / UtilFactorColumns);
}

} // namespace

LampList ReadLampList(const std::filesystem::path& path) {
    FieldReader reader(path);
    try {
        const std::uint64_t count = ReadCount(reader);
        if (count == 0) {
            throw DatabaseError(reader.fileName(), reader.fieldsRead(),
                                "a luminaire type needs at least one lamp");
        }
        LampList lamps; // grows with the lamps actually read, never with `count`
        for (std::uint64_t i = 0; i < count; ++i) {
            if (lamps.size() == MaxLampsPerType) {
                // Checked as the lamps are read, so that a huge count in a short file still
                // fails at the end of its data.
                throw DatabaseError(reader.fileName(), reader.fieldsRead() + 1,
                                    "more than " + std::to_string(MaxLampsPerType) + " lamps");
            }
            Lamp lamp;
            lamp.LampName = ReadText(reader);
            lamp.LampFlux = ReadNonNegative(reader);
            lamps.push_back(std::move(lamp));
        }
        return lamps;
    } catch (const DatabaseError& error) {
        throw WithContext(error, DescribeLampField(error.field()));
    }
}

UtilTable ReadUtilTable(const std::filesystem::path& path) {
    FieldReader reader(path);
    FactorRows factors{};
    try {
        for (int row = 0; row < UtilTableRows; ++row) {
            for (int column = 0; column < UtilFactorColumns; ++column) {
                const Field field = reader.NextField();
                if (field.kind == Field::Kind::Text) {
                    throw DatabaseError(reader.fileName(), reader.fieldsRead(),
                                        "\"" + field.text + "\" is not a number");
                }
                const double factor = (field.number - TableOffset) / TableScale;
                if (!(factor >= 0)) {
                    throw DatabaseError(reader.fileName(), reader.fieldsRead(),
                                        "\"" + field.text + "\" stands for a negative factor (" +
                                            std::to_string(TableOffset) + " stands for 0)");
                }
                factors[row][column] = factor;
            }
        }
    } catch (const DatabaseError& error) {
        throw WithContext(error, DescribeTableField(error.field()));
    }
    // The table is made only once every value has been read: the compiler may build the result
    // directly in the caller's variable, which must not hold part of a table when the file
    // turns out to be broken.
    return UtilTable::FromFactors(factors);
}

} // namespace zorvel
