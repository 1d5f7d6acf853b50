#include "tools/sample_photometry/sample_luminaires.h"

#include "photometry/flux_code.h"
#include "photometry/interreflection.h"

namespace zorvel::photometry {

std::vector<SampleLuminaire> SampleLuminaires() {
    // Average-to-minimum ratio: 1.1 for linear sources, 1.15 for point sources. Lamp fluxes are
    // typical catalogue values.
    return {
        {"Встраиваемый растровый, 4x18",
         "RASTR418",
         3,
         0.65,
         0,
         1.1,
         {{"Т8 18 Вт/840", 1350}, {"Т8 18 Вт/765", 1050}, {"ЛБ 20 Вт", 1200}}},
        {"Накладной с опаловым рассеивателем",
         "OPAL",
         1,
         0.50,
         0.05,
         1.1,
         {{"Т8 36 Вт/840", 3350}, {"ЛБ 40 Вт", 3200}, {"Т5 28 Вт", 2600}}},
        {"Открытый промышленный",
         "PROMOTKR",
         1,
         0.62,
         0.20,
         1.1,
         {{"Т8 36 Вт/840", 3350}, {"Т8 58 Вт/840", 5200}, {"ЛБ 65 Вт", 4800}}},
        {"Подвесной прямого и отраженного света",
         "PODVES",
         1.5,
         0.45,
         0.40,
         1.1,
         {{"Т5 28 Вт", 2600}, {"Т5 54 Вт", 4450}}},
        {"Даунлайт с компактными лампами",
         "DOWNKLL",
         5,
         0.55,
         0,
         1.15,
         {{"КЛЛ 18 Вт", 1200}, {"КЛЛ 26 Вт", 1800}, {"КЛЛ 32 Вт", 2400}}},
        {"Светодиодная панель 600x600",
         "LED600",
         1.2,
         0.80,
         0,
         1.1,
         {{"Светодиодный модуль 36 Вт", 3600}, {"Светодиодный модуль 40 Вт", 4000}}},
        {"Промышленный с глубоким отражателем",
         "PROMGLUB",
         6,
         0.75,
         0,
         1.15,
         {{"ДРЛ 250 Вт", 13000}, {"ДРИ 250 Вт", 20000}, {"ДНаТ 250 Вт", 28000}}},
        {"С призматическим рассеивателем",
         "PRIZMA",
         2,
         0.62,
         0,
         1.1,
         {{"Т8 18 Вт/840", 1350}, {"Т8 36 Вт/840", 3350}}},
    };
}

FactorRows ComputeFactorTable(const SampleLuminaire& luminaire) {
    const PerRoomIndex directRatios = DirectRatios(CosinePowerFluxCode(luminaire.cosinePower));
    FactorRows table{};
    for (int row = 0; row < UtilTableRows; ++row) {
        const LuminaireOutput output{luminaire.downward, luminaire.upward, directRatios[row]};
        for (int column = 0; column < UtilFactorColumns; ++column) {
            table[row][column] =
                UtilizationFactor(RowRoomIndex[row], ColumnReflectances[column], output);
        }
    }
    return table;
}

} // namespace zorvel::photometry
