#pragma once

#include "build_tool/ui/PathDelegate.h"

#include <zedaraveri/Dialogs.h>

#include <QAbstractItemView>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// Answers the file and folder choosers in place of the user and remembers where each one opened;
// whileOpen runs while the chooser is "open", before it answers.
struct PathChooserAnswers
{
	QString answer;
	std::function<void()> whileOpen;
	QStringList fileStarts;
	QStringList folderStarts;
	int warnings = 0;
	QString lastWarning;

	std::unique_ptr<Dialogs::Override> install()
	{
		Dialogs::Functions functions;
		functions.openFile = [this](QWidget *, const QString &, const QString &dir, const QString &) {
			fileStarts << dir;
			if (whileOpen)
				whileOpen();
			return answer;
		};
		functions.existingDirectory = [this](QWidget *, const QString &, const QString &dir) {
			folderStarts << dir;
			if (whileOpen)
				whileOpen();
			return answer;
		};
		functions.message = [this](const Dialogs::Message &message) {
			if (message.icon == QMessageBox::Warning)
			{
				++warnings;
				lastWarning = message.text;
			}
			return int(QMessageBox::Ok);
		};
		return std::make_unique<Dialogs::Override>(functions);
	}

	int choosers() const { return fileStarts.size() + folderStarts.size(); }
};

// A left click on a cell: at the centre of its folder button, or near its left end.
inline void click_cell(
	QAbstractItemView *view, int row, int column, bool onButton, Qt::MouseButton button = Qt::LeftButton)
{
	const QRect cell = view->visualRect(view->model()->index(row, column));
	const QPoint at = onButton ? build::PathDelegate::button_rect(cell).center() : cell.topLeft() + QPoint(4, 4);
	QTest::mouseClick(view->viewport(), button, Qt::NoModifier, at);
}
