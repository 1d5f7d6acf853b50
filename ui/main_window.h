#pragma once

#include "calc/error_reporter.h"
#include "calc/lighting_design.h"
#include "calc/util_table.h"
#include "db/database.h"
#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "db/files/type_position.h"
#include "design/design_view.h"
#include "design/photometry_cache.h"
#include "ui/help_window_holder.h"
#include "ui/main_window_layout.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>

namespace zorvel {

class CatalogueWatcher;
class ImportRunner;
struct ImportOutcome;

// The main window "Zorvel v.2.92c": every input of the design as a control, bound to the one
// LightingDesign, the luminaire catalogue and the files of the selected luminaire type.
// Created hidden; start-up (start_up.h) fills it and shows it.
class Zorvel : public QWidget {
    Q_OBJECT

public:
    explicit Zorvel(QWidget* parent = nullptr);
    ~Zorvel() override;

    const MainWindowControls& controls() const { return c_; }
    LightingDesign& design() { return design_; }
    const LightingDesign& design() const { return design_; }
    const LuminaireCatalogue& catalogue() const { return catalogue_; }
    // The files of the loaded luminaire type; empty before the first successful load.
    const LampList& lampList() const { return lampList_; }
    const std::optional<UtilTable>& utilTable() const { return utilTable_; }
    // The program's one help window.
    HelpWindowHolder& helpWindow() { return helpWindow_; }

    // The database the window works in: its catalogue, its luminaire files. Until the program's
    // start sets it, the folder "." (the working directory when it is read).
    const Database& database() const { return database_; }
    void SetDatabase(Database database) { database_ = std::move(database); }

    // Replaces the catalogue and lists its DisplayNames in Luminame, without selection. The
    // database's catalogue is watched from then on: changed on disk, it is listed again.
    void SetCatalogue(LuminaireCatalogue catalogue);

    // Reads the lamp list, the table and the picture of catalogue row `row` (Luminame position
    // + 1) and shows them, selecting the first lamp. A missing or broken lamp list or table
    // changes nothing: the user is asked to reinstall the database and Luminame goes back to the
    // type loaded before. A missing picture only leaves the image empty.
    void LoadLuminaire(int row);

    // The Calculate command (Calcbutt) and the report command (PrintIt).
    void Calculate();
    void PrintReport();

    // The inputs and the count of the last successful Calculate; none before the first.
    const std::optional<design::LastCalculation>& lastCalculation() const {
        return lastCalculation_;
    }
    // F2 and a double-click on the luminaire picture: the window "Проект освещения" of the last
    // Calculate, modal; returns when it is closed. Lives in main_window_design.cpp.
    void OpenDesignWindow();

    // Adds each photometric file (EULUMDAT .ldt, IES .ies) to the user's database as a new
    // luminaire type, on a worker thread; files handed in meanwhile wait for it. Then the window
    // works in the user's database, lists its types, selects the first new one and tells what
    // was added and why any file was refused. Also what dropping files on the window does.
    // Lives in main_window_import.cpp.
    void ImportPhotometricFiles(const QStringList& files);
    // While held, an import that finishes changes nothing in the window yet: its types are
    // listed and its message shown when the hold ends (at once, if it finished meanwhile).
    // Start-up holds them while the tip of the day is open over the window, so that files
    // opened with the program are imported at once but reported when the user can see it.
    void HoldImportReports(bool hold);

public slots:
    // Aboutbutt: opens the help window, modal. Lives in main_window_help.cpp.
    void OnAboutbuttClick();
    // A change of the tip window's show-tips box, copied into the one help window's box (the
    // help window is created hidden first if it does not exist). Lives in main_window_help.cpp.
    void CopyShowTipsToHelpWindow(int state);

private:
    void BindEvents();
    // The import of photometric files (main_window_import.cpp).
    void SetUpImport();
    void OnImportFinished(const ImportOutcome& outcome);
    bool WorkInUserDatabase();
    void ListCatalogueWithNewType(TypePosition position);
    // The catalogue read again while running (main_window_catalogue.cpp).
    void SetUpCatalogueWatch();
    void WatchWorkingCatalogue();
    void OnCatalogueChangedOnDisk();
    // Lists `catalogue`, keeping the loaded type chosen where it now stands (or forgetting it
    // when it is gone), then selects `newType` when set.
    void RelistCatalogue(LuminaireCatalogue catalogue, std::optional<TypePosition> newType);
    void ForgetLoadedType();

    void OnDimensLostFocus();
    void OnCeilrefClick();
    void OnNormselectClick();
    void OnAppnameClick();
    void OnENLostFocus();
    void OnKZClick();
    void OnNlampsLostFocus();
    void OnLuminameClick();
    void OnNolumsClick();

    bool CheckLuminaireSelection();
    // Each returns the count it leaves in Nolums, or nothing when the calculation was refused.
    std::optional<double> CalcCountIntoNolums();
    std::optional<double> CalcIlluminanceIntoBoxes();
    // Keeps what the design window needs of the Calculate that gave `count`.
    void RememberCalculation(double count);
    // F2 and the picture's double-click. Lives in main_window_design.cpp.
    void BindDesignWindow();
    // The count box's tooltip and accessible description: the room index, the utilization
    // factor and the illuminance that `count` luminaires give.
    void ExplainCountInNolums(double count);
    void ShowEN();

    MainWindowControls c_;
    ErrorReporter reporter_;
    LightingDesign design_;
    LuminaireCatalogue catalogue_;
    LampList lampList_;
    std::optional<UtilTable> utilTable_;
    int loadedPosition_ = -1; // Luminame position of the loaded type; -1 before the first
    std::optional<design::LastCalculation> lastCalculation_;
    // The photometry of the type last shown in the design window.
    design::TypePhotometryCache photometryCache_;

    // The program's one help window, when it exists (it may exist hidden); it reads the help
    // document from the database's folder.
    HelpWindowHolder helpWindow_{this, [this] { return database_.folder; }};

    Database database_{".", {}};
    ImportRunner* importRunner_ = nullptr; // a child of the window
    bool importReportsHeld_ = false;
    std::unique_ptr<ImportOutcome> heldImport_;    // what finished while reports were held
    Database importDatabase_;                      // where the running import adds types
    CatalogueWatcher* catalogueWatcher_ = nullptr; // a child of the window
};

} // namespace zorvel
