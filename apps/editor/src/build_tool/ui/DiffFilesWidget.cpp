#include "build_tool/ui/DiffFilesWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace build
{

namespace
{

QGroupBox *make_path_box(const QString &title, const QString &path)
{
	auto *box = new QGroupBox(title);
	auto *layout = new QVBoxLayout(box);
	auto *field = new QLineEdit(path);
	field->setReadOnly(true);
	layout->addWidget(field);
	return box;
}

QFrame *make_separator()
{
	auto *line = new QFrame;
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	return line;
}

} // namespace

DiffFilesWidget::DiffFilesWidget(const QString &first, const QString &second, const QString &output, QWidget *parent)
	: QDialog(parent)
{
	// So that queued connections and signal spies can carry the choice.
	qRegisterMetaType<Choice>("build::DiffFilesWidget::Choice");
	setWindowTitle(tr("Output File Collision"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);

	auto *layout = new QVBoxLayout(this);
	layout->addWidget(new QLabel(tr("You're trying to put two different source files to the same output file. ")));
	layout->addWidget(new QLabel(tr("Please select the one you want to use.")));
	layout->addWidget(make_separator());
	layout->addWidget(make_path_box(tr("First File"), first));
	layout->addWidget(make_path_box(tr("Second File"), second));
	layout->addWidget(make_separator());
	layout->addWidget(make_path_box(tr("Output File"), output));
	layout->addWidget(make_separator());

	auto *buttons = new QHBoxLayout;
	buttons->addStretch(1);
	auto *useFirst = new QPushButton(tr("Use First"));
	auto *useSecond = new QPushButton(tr("Use Second"));
	buttons->addWidget(useFirst);
	buttons->addWidget(useSecond);
	layout->addLayout(buttons);
	layout->addStretch();

	connect(useFirst, &QPushButton::clicked, this, [this] { emit selected(Choice::First); });
	connect(useSecond, &QPushButton::clicked, this, [this] { emit selected(Choice::Second); });

	resize(600, 0);
}

DiffFilesWidget::~DiffFilesWidget() = default;

void DiffFilesWidget::reject()
{
	emit dismissed();
}

void DiffFilesWidget::closeEvent(QCloseEvent *event)
{
	// Accepted, so that closing every window at quit is never refused.
	event->accept();
	emit dismissed();
}

CollisionChooser diff_files_collision_chooser()
{
	return [](const CollisionQuestion &question, CollisionAnswer answer) {
		if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
		{
			answer(CollisionChoice::First);
			return;
		}
		auto *dialog = new DiffFilesWidget(question.first, question.second, question.output, QApplication::activeWindow());
		dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
		dialog->setModal(true);

		// The first answer counts; whatever way the dialog goes, it has answered by then.
		auto pending = std::make_shared<CollisionAnswer>(std::move(answer));
		const auto reply = [pending](CollisionChoice choice) {
			if (!*pending)
				return;
			const CollisionAnswer once = std::move(*pending);
			*pending = nullptr;
			once(choice);
		};
		const QPointer<DiffFilesWidget> guard(dialog);
		const auto finish = [reply, guard](CollisionChoice choice) {
			reply(choice);
			if (!guard)
				return;
			guard->hide();
			guard->deleteLater();
		};
		QObject::connect(dialog, &DiffFilesWidget::selected, dialog, [finish](DiffFilesWidget::Choice choice) {
			finish(choice == DiffFilesWidget::Second ? CollisionChoice::Second : CollisionChoice::First);
		});
		QObject::connect(dialog, &DiffFilesWidget::dismissed, dialog, [finish] { finish(CollisionChoice::First); });
		QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, [finish] { finish(CollisionChoice::First); });
		QObject::connect(dialog, &QObject::destroyed, [reply] { reply(CollisionChoice::First); });
		// The build gave up waiting: the answer is no longer heard, so the question goes away.
		question.withdrawal->on_withdrawn([finish] { finish(CollisionChoice::First); });
		dialog->show();
	};
}

} // namespace build
