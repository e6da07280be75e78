#include "LauncherWindow.h"

#include "LaunchCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace launcher
{

LauncherWindow::LauncherWindow(const LauncherConfig &config, const QString &launcher_folder, QWidget *parent)
	: QDialog(parent)
	, config_(config)
	, folder_(launcher_folder)
{
	setWindowTitle(config.name.isEmpty() ? tr("Launcher") : config.name);
	if (!config.app_icon.isEmpty())
		setWindowIcon(QIcon(QDir(launcher_folder).absoluteFilePath(config.app_icon)));
	auto *layout = new QVBoxLayout(this);

	const QPixmap banner(config.banner.isEmpty() ? QString() : QDir(launcher_folder).absoluteFilePath(config.banner));
	if (!banner.isNull())
	{
		auto *label = new QLabel(this);
		label->setPixmap(banner.scaledToWidth(qMin(banner.width(), 640), Qt::SmoothTransformation));
		layout->addWidget(label);
	}

	auto *form = new QFormLayout;
	for (const Parameter &parameter : config.params)
	{
		QComboBox *combo = nullptr;
		QCheckBox *check = nullptr;
		if (parameter.type == Parameter::Type::Choice)
		{
			combo = new QComboBox(this);
			for (const ChoiceItem &item : parameter.items)
				combo->addItem(item.text);
			combo->setCurrentIndex(parameter.value);
			form->addRow(parameter.label, combo);
		}
		else if (parameter.type == Parameter::Type::Check)
		{
			check = new QCheckBox(parameter.label, this);
			check->setChecked(parameter.value == 1);
			form->addRow(check);
		}
		choices_.append(combo);
		checks_.append(check);
	}
	layout->addLayout(form);

	auto *buttons = new QDialogButtonBox(this);
	start_ = buttons->addButton(tr("Play"), QDialogButtonBox::AcceptRole);
	buttons->addButton(QDialogButtonBox::Close);
	layout->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(start_, &QPushButton::clicked, this, [this] {
		const LauncherConfig now = chosen();
		emit startRequested(application_path(now, folder_), command_arguments(now));
	});
}

LauncherConfig LauncherWindow::chosen() const
{
	LauncherConfig config = config_;
	for (int i = 0; i < config.params.size(); ++i)
	{
		// A parameter the user never saw (an empty list) keeps its stored value.
		if (choices_.at(i) && choices_.at(i)->count() > 0)
			config.params[i].value = choices_.at(i)->currentIndex();
		else if (checks_.at(i))
			config.params[i].value = checks_.at(i)->isChecked() ? 1 : 0;
	}
	return config;
}

} // namespace launcher
