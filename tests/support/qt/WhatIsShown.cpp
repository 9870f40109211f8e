// What a user sees of the windows, on Qt: the widgets' focus, geometry and fonts, the line edits
// of the grids' cells, the text cursor of a rich-text box.
#include "tests/support/WhatIsShown.h"

#include "tests/support/DrawnText.h"
#include "vcl/Control.h"
#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>

namespace {

// Converts field by field, so the width and height stay Qt's own sizes and are not derived from
// the right and bottom edges.
ScreenRect FromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

NativeWindow FocusedWindow(const TForm& form) {
    return driverseam::FormFocus(form);
}

// Hidden top-level widgets are skipped, and each visible one gives its title in the order Qt lists
// them. A visible window with no title adds an empty string.
std::vector<std::string> ShownWindowCaptions() {
    std::vector<std::string> captions;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            captions.push_back(window->windowTitle().toStdString());
        }
    }
    return captions;
}

ScreenRect WorkArea() {
    // Uses the primary screen's available geometry, which excludes the space reserved for panels
    // and taskbars, whichever screen the forms are on.
    return FromQRect(QGuiApplication::primaryScreen()->availableGeometry());
}

bool Minimised(const TForm& form) {
    return form.Widget()->isMinimized();
}

// A window's title bar has the window manager's usual boxes unless told otherwise.
bool OffersMinimise(const TForm& form) {
    const Qt::WindowFlags flags = form.Widget()->windowFlags();
    // For example, a form with CustomizeWindowHint and only WindowTitleHint gives false, while a
    // form without CustomizeWindowHint gives true whatever else is set.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMinimizeButtonHint);
}

ScreenRect WindowRect(const TForm& form) {
    // For a top-level widget, pos() is the top left of its frame on the desktop, so this takes the
    // frame's corner together with the form's own Width and Height.
    const QPoint at = form.Widget()->pos();
    return {at.x(), at.y(), form.Width(), form.Height()};
}

ScreenRect ClientRect(const TForm& form) {
    // For a top-level widget, geometry() excludes the frame, so this rect is the client area in
    // desktop coordinates.
    return FromQRect(form.Widget()->geometry());
}

ScreenRect ControlRect(const TControl& control) {
    const QWidget* widget = control.Widget();
    // Maps the origin through every parent up to the top-level window. For example, a control at
    // (10, 5) in a panel at (20, 30) gives (30, 35).
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return {at.x(), at.y(), widget->width(), widget->height()};
}

std::string DrawnFont(const TForm& form) {
    return driverseam::DrawnFontName(form.Widget());
}

std::optional<EditorContent> CellEditor(const TStringGrid& grid, int col, int row) {
    // The cast gives null both when the cell has no editor and when its editor is not a QLineEdit.
    const auto* editor = qobject_cast<const QLineEdit*>(driverseam::CellEditor(grid, col, row));
    if (editor == nullptr) {
        return std::nullopt;
    }
    return EditorContent{editor->text().toStdString(), editor->cursorPosition()};
}

bool ShownMarked(const TStringGrid& grid, int col, int row) {
    const auto* editor = qobject_cast<const QLineEdit*>(driverseam::CellEditor(grid, col, row));
    if (editor == nullptr) {
        // With no editor, the grid's own marked state stands in for the drawn look.
        return grid.CellMarked(col, row);
    }
    // Both are needed: a bold font alone, or a changed background alone, does not count as marked.
    return editor->font().bold() && editor->palette().color(QPalette::Base) !=
                                        grid.Widget()->palette().color(QPalette::Base);
}

int TopShownLine(const TRichEdit& box) {
    const auto* edit = static_cast<const QTextEdit*>(box.Widget());
    // The point (0, 0) is the viewport's top left. The result is a paragraph index, so a paragraph
    // wrapped over several lines counts once.
    return edit->cursorForPosition(QPoint(0, 0)).block().blockNumber();
}

namespace {

/// Drawn by the widget itself, as on the screen, at the screen's scale.
ControlPicture PictureOfWidget(QWidget* widget) {
    // The widget draws itself and its children into the pixmap at the device pixel ratio. A 100×20
    // widget at ratio 2 gives 200×40 pixels with a Scale of 2.
    const QPixmap drawn = widget->grab();
    const QImage image = drawn.toImage().convertToFormat(QImage::Format_RGB32);
    ControlPicture picture;
    picture.Width = image.width();
    picture.Height = image.height();
    picture.Scale = drawn.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // RGB32 stores 0xffRRGGBB, so the mask leaves 0x00RRGGBB, row by row.
            picture.Pixels.push_back(row[x] & 0xFFFFFFu);
        }
    }
    return picture;
}

}  // namespace

ControlPicture PictureOf(const TControl& control) {
    // grab() is not const, hence the cast.
    return PictureOfWidget(const_cast<QWidget*>(control.Widget()));
}

ControlPicture PictureOf(const TForm& form) {
    return PictureOfWidget(form.Widget());
}

ControlPicture ShownPictureOf(const TControl& control) {
    return PictureOf(control);
}

std::string ToolTipOver(TStringGrid& grid, int col, int row) {
    QToolTip::hideText();
    // Waits at most 100 × 10 ms so that an earlier tooltip cannot be taken for this one.
    for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait) {
        QTest::qWait(10);
    }
    // Only rows below the visible ones scroll. With TopRow 1 and 10 visible rows, row 11 becomes
    // the top row and row 10 stays where it is.
    if (row >= grid.TopRow() + grid.VisibleRowCount()) {
        grid.SetTopRow(row);
    }
    auto* view = static_cast<QTableView*>(grid.Widget());
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    // The cell's middle is in the view's coordinates, and the viewport is offset from them by the
    // headers.
    const QPoint at = view->viewport()->mapFrom(
        view, QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    // The widget under the pointer is asked first, then its parents, as Qt does when the pointer
    // rests there.
    QWidget* target = view->viewport()->childAt(at);
    if (target == nullptr) {
        target = view->viewport();
    }
    QHelpEvent event(QEvent::ToolTip, target->mapFrom(view->viewport(), at),
                     view->viewport()->mapToGlobal(at));
    // sendEvent is synchronous, so any tooltip the handler shows is visible already when checked.
    QApplication::sendEvent(target, &event);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
}
