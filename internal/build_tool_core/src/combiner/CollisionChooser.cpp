#include <build_tool_core/combiner/CollisionChooser.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace build
{

CollisionChooser message_box_collision_chooser()
{
	return [](const CollisionQuestion &question, CollisionAnswer answer) {
		if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
		{
			answer(CollisionChoice::First);
			return;
		}
		const auto tr = [](const char *text) { return QCoreApplication::translate("DiffFilesWidget", text); };
		auto *box = new QMessageBox(QApplication::activeWindow());
		box->setAttribute(Qt::WA_DeleteOnClose);
		box->setWindowTitle(tr("Output File Collision"));
		box->setIcon(QMessageBox::Question);
		box->setText(tr("You're trying to put two different source files to the same output file. ")
			+ tr("Please select the one you want to use."));
		box->setInformativeText(QStringLiteral("%1: %2\n%3: %4\n%5: %6")
									.arg(tr("First File"), question.first, tr("Second File"), question.second,
										tr("Output File"), question.output));
		QPushButton *first = box->addButton(tr("Use First"), QMessageBox::AcceptRole);
		QPushButton *second = box->addButton(tr("Use Second"), QMessageBox::AcceptRole);
		box->setEscapeButton(first);
		box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
		box->setWindowModality(Qt::ApplicationModal);
		// Every way the box goes away answers; the first answer counts, so closing means First.
		auto shared = std::make_shared<CollisionAnswer>(std::move(answer));
		QObject::connect(box, &QMessageBox::buttonClicked, box, [shared, second](QAbstractButton *button) {
			(*shared)(button == second ? CollisionChoice::Second : CollisionChoice::First);
		});
		QObject::connect(box, &QObject::destroyed, [shared] { (*shared)(CollisionChoice::First); });
		box->show();
	};
}

} // namespace build
