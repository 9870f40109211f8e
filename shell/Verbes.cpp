// The main menu, and the program's start-up.
#include "shell/Verbes.h"

#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "resources/Settings.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "vcl/Application.h"

#include <exception>

TBoard* Board = nullptr;

TBoard::TBoard()
    : TForm(413, 166, Text("Verbes irréguliers - ") + settings::Publisher),
      Cours(*this, 16, 12, 89, 73, "COURS"),
      Manuel(*this, 112, 12, 185, 33, "MANUEL"),
      Info(*this, 112, 52, 185, 33, "INFO"),
      Quizz(*this, 304, 12, 89, 73, "QUIZZ"),
      Quitter(*this, 16, 92, 377, 33, "QUITTER") {
    Cours.OnClick = [this] { CoursClick(); };
    Manuel.OnClick = [this] { ManuelClick(); };
    Info.OnClick = [this] { InfoClick(); };
    Quizz.OnClick = [this] { QuizzClick(); };
    Quitter.OnClick = [this] { QuitterClick(); };
    SetTabOrder({&Quitter, &Cours, &Quizz, &Manuel, &Info});
}

TStringList TBoard::ManualText() {
    TStringList lines;
    lines.Add("COURS permet d'apprendre les verbes irréguliers anglais");
    lines.Add("         un DOUBLE CLICK permet d'obtenir des informations sur certains verbes");
    lines.Add("");
    lines.Add("QUIZZ permet de tester ses connaissances");
    lines.Add("");
    lines.Add("        VALIDER permet de prendre en compte une réponse");
    lines.Add("        SUIVANT permet d'obtenir un nouveau verbe");
    return lines;
}

TStringList TBoard::AboutText() {
    TStringList lines;
    lines.Add(Text("Tamsel Version ") + settings::VersionText +
              " est un utilitaire entièrement gratuit.");
    lines.Add("");
    lines.Add(
        "Il est livré \"tel quel\" et l'auteur ne saurait en rien être tenu responsable d'une "
        "erreur ou d'un dysfonctionnement causé par lui ou lui étant lié.");
    lines.Add("");
    lines.Add(
        "Cependant, les avis, les commentaires ou les rapports d'anomalie peuvent être envoyés par "
        "courriel à :");
    lines.Add("");
    lines.Add(Text("      ") + settings::ContactEmail);
    lines.Add("");
    lines.Add("La dernière version de cet utilitaire se trouve sur :");
    lines.Add("");
    lines.Add(Text("      ") + settings::WebAddress);
    return lines;
}

void TBoard::CoursClick() {
    Tableau->Show();
}

void TBoard::ManuelClick() {
    Information->ShowInformation(ManualText(), false);
}

void TBoard::InfoClick() {
    Information->ShowInformation(AboutText(), false);
}

void TBoard::QuizzClick() {
    Interrogation->StartQuiz();
}

void TBoard::QuitterClick() {
    Close();
}

struct ProgramWindows::Windows {
    std::unique_ptr<TBoard> board;
    std::unique_ptr<TInterrogation> interrogation;
    std::unique_ptr<TTableau> tableau;
    std::unique_ptr<TInformation> information;
    std::unique_ptr<TParametresQuizz> parametresQuizz;
};

ProgramWindows::ProgramWindows(const Catalogue& catalogue) : windows(std::make_unique<Windows>()) {
    // The quiz window must exist before the course table, whose loading fills its verb table.
    windows->board = std::make_unique<TBoard>();
    Board = windows->board.get();
    if (Application != nullptr) {
        Application->SetMainForm(Board);
    }
    windows->interrogation = std::make_unique<TInterrogation>(catalogue);
    Interrogation = windows->interrogation.get();
    windows->tableau = std::make_unique<TTableau>(catalogue);
    Tableau = windows->tableau.get();
    windows->information = std::make_unique<TInformation>();
    Information = windows->information.get();
    windows->parametresQuizz = std::make_unique<TParametresQuizz>();
    ParametresQuizz = windows->parametresQuizz.get();
}

ProgramWindows::~ProgramWindows() {
    if (Application != nullptr && Application->MainForm() == Board) {
        Application->SetMainForm(nullptr);
    }
    ParametresQuizz = nullptr;
    Information = nullptr;
    Tableau = nullptr;
    Interrogation = nullptr;
    Board = nullptr;
}

int RunProgram(int argc, char** argv, const Catalogue& (*readCatalogue)()) {
    TApplication application(argc, argv);
    try {
        application.Initialize();
        application.SetTitle("Verbes irréguliers anglais");
        application.SetDesktopId(settings::DesktopId);
        ProgramWindows windows(readCatalogue());
        return application.Run();
    } catch (const std::exception& exception) {
        application.ShowException(exception);
        return 1;
    }
}
