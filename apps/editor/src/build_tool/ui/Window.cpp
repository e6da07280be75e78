#include "build_tool/ui/Window.h"

#include "build_tool/model/BuildFolderCheck.h"
#include "build_tool/model/ResolutionSelection.h"
#include "build_tool/model/ResolutionsModel.h"
#include "build_tool/ui/AssemblyFileNameValidator.h"
#include "build_tool/ui/AssetWildcardsWidget.h"
#include "build_tool/ui/ComboBoxWithCheckboxes.h"
#include "build_tool/ui/CopyRulesWidget.h"
#include "build_tool/ui/ExecutableDialog.h"
#include "build_tool/ui/PackExcludesWidget.h"
#include "build_tool/ui/PngRuntimeFilter.h"
#include "build_tool/ui/SelectComboItem.h"
#include "build_tool/ui/WindowToolTips.h"

#include <build_tool_core/DirPath.h>

#include <zedaraveri/AccordionWidget.h>
#include <zedaraveri/AssetWidget.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/ElidedLabel.h>
#include <zedaraveri/LabelFieldLayout.h>
#include <zedaraveri/ResettableWidget.h>
#include <zedaraveri/Styles.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/core/PathDialogs.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace build
{

namespace
{

QToolButton *make_folder_button(const QString &toolTip, const QString &objectName)
{
	auto *button = new QToolButton;
	button->setObjectName(objectName);
	button->setFixedSize(16, 16);
	button->setToolTip(toolTip);
	button->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_folder.png")));
	button->setCheckable(false);
	return button;
}

ComboBox *make_combo(const QString &objectName, const QString &toolTip,
	std::initializer_list<std::pair<QString, int>> items)
{
	auto *combo = new ComboBox;
	combo->setObjectName(objectName);
	combo->setToolTip(toolTip);
	for (const auto &item : items)
		combo->addItem(item.first, item.second);
	return combo;
}

// Each change of the combo's item, the user's or a slot's, emits the item's value.
template <class Value>
void emit_item_values(Window *window, QComboBox *combo, void (Window::*signal)(Value))
{
	QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), window,
		[window, combo, signal](int item) {
			// No current item carries no value: reporting one would store a value the user never chose.
			if (item >= 0)
				(window->*signal)(Value(combo->itemData(item).toInt()));
		});
}

// A refused item stays in the list, greyed, and its tool tip says why; an empty refusal offers it again.
void set_item_refusal(QComboBox *combo, int value, const QString &refusal)
{
	const int index = combo->findData(value);
	auto *model = qobject_cast<QStandardItemModel *>(combo->model());
	if (index < 0 || !model)
		return;
	model->item(index)->setEnabled(refusal.isEmpty());
	combo->setItemData(index, refusal.isEmpty() ? QVariant() : QVariant(refusal), Qt::ToolTipRole);
}

QCheckBox *make_check_box(const QString &objectName, const QString &toolTip)
{
	auto *box = new QCheckBox;
	box->setObjectName(objectName);
	box->setToolTip(toolTip);
	box->setTristate(false);
	return box;
}

} // namespace

struct Window::Private
{
	struct RowPlace
	{
		LabelFieldLayout *layout = nullptr;
		int row = -1;
	};

	EngineInfo engine;
	QString dataFolder;
	as::AssetManager *assets = nullptr;
	AssetWildcardList defaultWildcards;
	widgets::BuildOnShow *lazy = nullptr;

	LabelFieldLayout *common = nullptr;
	LabelFieldLayout *launcher = nullptr;
	QHash<QString, RowPlace> rows;
	QSet<QString> hiddenRows;
	// Rows the target system cannot use stay hidden whatever the presenter asks.
	QSet<QString> unavailableRows;

	ComboBox *buildType = nullptr;
	QLineEdit *projectName = nullptr;
	QLineEdit *buildFolder = nullptr;
	AssetWidget *startWorld = nullptr;
	ComboBox *precision = nullptr;
	AssetWidget *appIcon = nullptr;
	QCheckBox *precompileShaders = nullptr;

	ComboBox *launcherType = nullptr;
	AssetWidget *banner = nullptr;
	QCheckBox *vrOpen = nullptr;
	QCheckBox *vrVarjo = nullptr;
	QCheckBox *vrOpenXR = nullptr;
	ComboBoxWithCheckboxes *resolution = nullptr;
	ComboBox *fullscreen = nullptr;
	ComboBox *binary = nullptr;
	ComboBox *videoDebug = nullptr;
	QLineEdit *releaseFile = nullptr;
	QLineEdit *devFile = nullptr;
	QLineEdit *debugFile = nullptr;
	QPlainTextEdit *arguments = nullptr;

	AccordionSectionWidget *deleteUnusedSection = nullptr;
	AccordionSectionWidget *packSection = nullptr;
	AssetWildcardsWidget *wildcards = nullptr;
	CopyRulesWidget *copyRules = nullptr;
	PackExcludesWidget *packExcludes = nullptr;
	QPushButton *createBuild = nullptr;

	ResolutionsModel *resolutions = nullptr;
	// While setResolutions rebuilds the rows, the combo's own index changes are not the user's.
	bool applyingResolutions = false;

	int addRow(LabelFieldLayout *layout, const QString &key, const QString &label, QWidget *field,
		const QString &toolTip)
	{
		auto *labelWidget = new ElidedLabel;
		labelWidget->setElideMode(Qt::ElideRight);
		labelWidget->setText(label);
		labelWidget->setToolTip(toolTip);
		const int row = layout->addRow(labelWidget, field);
		rows.insert(key, {layout, row});
		return row;
	}

	void setRowShown(const QString &key, bool visible)
	{
		const auto place = rows.constFind(key);
		if (place == rows.constEnd())
			return;
		if (visible)
			hiddenRows.remove(key);
		else
			hiddenRows.insert(key);
		place->layout->setVisibleRow(place->row, visible && !unavailableRows.contains(key));
	}

	bool isRowShown(const QString &key) const
	{
		return rows.contains(key) && !hiddenRows.contains(key) && !unavailableRows.contains(key);
	}

	// A row's label carries its field's tool tip, so a change of the tip must reach both.
	void setRowToolTip(const QString &key, QWidget *field, const QString &toolTip)
	{
		field->setToolTip(toolTip);
		const auto place = rows.constFind(key);
		QLayoutItem *label = place == rows.constEnd() ? nullptr : place->layout->itemAtPosition(place->row, 0);
		if (label && label->widget())
			label->widget()->setToolTip(toolTip);
	}
};

Window::Window(as::AssetManager *assetManager, const EngineInfo &engineInfo, AssetWildcardList defaultWildcards,
	QWidget *parent)
	: QWidget(parent)
	, d_(new Private)
{
	register_meta_types();
	d_->engine = engineInfo;
	d_->dataFolder = to_dir_path(engineInfo.data_path);
	d_->assets = assetManager;
	d_->defaultWildcards = std::move(defaultWildcards);
	setWindowTitle(tr("Create Build"));
	setObjectName(QStringLiteral("AssemblyWindow"));

	auto *windowLayout = new QVBoxLayout(this);
	windowLayout->setContentsMargins(0, 0, 0, 0);
	resize(600, 800);
	d_->lazy = new widgets::BuildOnShow(this, [this] { build(); });
}

void Window::build()
{
	const EngineInfo &engineInfo = d_->engine;
	auto *scroll = new QScrollArea;
	scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
	scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
	scroll->setWidgetResizable(true);
	layout()->addWidget(scroll);
	auto *content = new QWidget;
	auto *sections = new QVBoxLayout(content);
	sections->setContentsMargins(0, 0, 0, 0);

	auto *accordion = new AccordionWidget(true);
	auto *commonWidget = new QWidget;
	d_->common = new LabelFieldLayout(commonWidget);
	auto *launcherWidget = new QWidget;
	d_->launcher = new LabelFieldLayout(launcherWidget);
	// Wide enough for the longest label ("Precompile Shaders") at the window's default width.
	d_->common->setLabelShare(35);
	d_->launcher->setLabelShare(35);
	accordion->addSection(tr("Common Settings"), commonWidget);
	accordion->addSection(tr("Launcher Default Settings"), launcherWidget);

	d_->wildcards = new AssetWildcardsWidget(d_->assets, d_->defaultWildcards);
	d_->deleteUnusedSection = accordion->addSection(tr("Delete Unused Assets"), d_->wildcards, true);
	d_->deleteUnusedSection->setObjectName(QStringLiteral("DeleteUnusedAssets"));
	d_->deleteUnusedSection->setCollapsed(true);
	d_->deleteUnusedSection->setHeaderToolTip(window_tips::deleteUnusedAssets());
	d_->deleteUnusedSection->checkBox()->setToolTip(window_tips::deleteUnusedAssets());
	connect(d_->deleteUnusedSection->checkBox(), &QCheckBox::clicked, this, [this](bool checked) {
		emit deleteUnusedChanged(checked);
		d_->wildcards->clear_check_list();
	});
	connect(d_->deleteUnusedSection, &AccordionSectionWidget::onClicked, d_->wildcards,
		&AssetWildcardsWidget::clear_check_list);
	connect(d_->wildcards, &AssetWildcardsWidget::wildcardsChanged, this,
		[this] { emit assetWildcardsChanged(d_->wildcards->wildcards()); });

	d_->copyRules = new CopyRulesWidget;
	auto *copySection = accordion->addSection(tr("Copy User Files"), d_->copyRules, false);
	copySection->setObjectName(QStringLiteral("CopyUserFiles"));
	copySection->setCollapsed(true);
	copySection->setHeaderToolTip(window_tips::copyUserFiles());
	connect(d_->copyRules, &CopyRulesWidget::dataChanged, this, [this] { emit copyRulesChanged(d_->copyRules->rules()); });

	d_->packExcludes = new PackExcludesWidget(d_->dataFolder);
	d_->packSection = accordion->addSection(tr("Pack data files"), d_->packExcludes, true);
	d_->packSection->setObjectName(QStringLiteral("PackDataFiles"));
	d_->packSection->setCollapsed(true);
	d_->packSection->setHeaderToolTip(QString());
	d_->packSection->checkBox()->setToolTip(QString());
	connect(d_->packSection->checkBox(), &QCheckBox::clicked, this, &Window::packEnabledChanged);
	connect(d_->packExcludes, &PackExcludesWidget::dataChanged, this, [this](int table) {
		const Orvanta::Vector<Orvanta::String> &list = d_->packExcludes->list(table);
		switch (table)
		{
		case PackExcludesWidget::ExcludeExtensions: emit packExcludeExtensionsChanged(list); break;
		case PackExcludesWidget::ExcludeDirs: emit packExcludeDirsChanged(list); break;
		case PackExcludesWidget::ExcludeFiles: emit packExcludeFilesChanged(list); break;
		default: break;
		}
	});

	// Common Settings.
	d_->buildType = make_combo(QStringLiteral("BuildType"), window_tips::buildType(),
		{{tr("Release"), int(BuildConfiguration::Release)}, {tr("Development"), int(BuildConfiguration::Development)}});
	d_->addRow(d_->common, QStringLiteral("Build Type"), tr("Build Type"), d_->buildType, d_->buildType->toolTip());
	emit_item_values(this, d_->buildType, &Window::configurationChanged);

	d_->projectName = new QLineEdit;
	d_->projectName->setObjectName(QStringLiteral("ProjectName"));
	d_->projectName->setValidator(new AssemblyFileNameValidator(d_->projectName));
	d_->projectName->setToolTip(tr("Name of the output executable (or .bat/.sh file)"));
	d_->addRow(d_->common, QStringLiteral("Project Name"), tr("Project Name"), d_->projectName,
		d_->projectName->toolTip());
	connect(d_->projectName, &QLineEdit::editingFinished, this,
		[this] { emit projectNameChanged(d_->projectName->text()); });

	auto *buildFolderField = new QWidget;
	auto *buildFolderLayout = new QHBoxLayout(buildFolderField);
	buildFolderLayout->setContentsMargins(0, 0, 0, 0);
	d_->buildFolder = new QLineEdit;
	d_->buildFolder->setObjectName(QStringLiteral("BuildFolder"));
	d_->buildFolder->setReadOnly(true);
	d_->buildFolder->setToolTip(window_tips::buildFolder());
	auto *buildFolderButton = make_folder_button(tr("Select folder"), QStringLiteral("BuildFolderButton"));
	buildFolderLayout->addWidget(d_->buildFolder, 1);
	buildFolderLayout->addWidget(buildFolderButton);
	d_->addRow(d_->common, QStringLiteral("Build Folder"), tr("Build Folder"), buildFolderField,
		d_->buildFolder->toolTip());
	connect(buildFolderButton, &QToolButton::clicked, this, [this] { select_destination_path(); });

	d_->startWorld = new AssetWidget;
	d_->startWorld->setObjectName(QStringLiteral("DefaultWorld"));
	d_->startWorld->setFilter(as::AssetFilter::create(Orvanta::Vector<int>{as::ASSET_TYPE_WORLD}));
	d_->startWorld->setToolTip(window_tips::defaultWorld());
	d_->addRow(d_->common, QStringLiteral("Default World"), tr("Default World"), d_->startWorld,
		d_->startWorld->toolTip());
	connect(d_->startWorld, &AssetWidget::valueChanged, this,
		[this] { emit startWorldChanged(d_->startWorld->getGUID()); });

	d_->precision = make_combo(QStringLiteral("Precision"), tr("Precision to be used"),
		{{tr("Float"), int(Precision::Float)}, {tr("Double"), int(Precision::Double)}});
	d_->addRow(d_->common, QStringLiteral("Precision"), tr("Precision"), d_->precision, d_->precision->toolTip());
	emit_item_values(this, d_->precision, &Window::precisionChanged);

	d_->appIcon = addPngPickerRow(d_->common, QStringLiteral("Application Icon"), tr("Application Icon"),
		QStringLiteral("ApplicationIcon"), window_tips::applicationIcon(), &Window::appIconChanged);

	d_->precompileShaders = make_check_box(QStringLiteral("PrecompileShaders"), window_tips::precompileShaders());
	d_->addRow(d_->common, QStringLiteral("Precompile Shaders"), tr("Precompile Shaders"), d_->precompileShaders,
		d_->precompileShaders->toolTip());
	connect(d_->precompileShaders, &QCheckBox::clicked, this, &Window::precompileShadersChanged);

	// Launcher Default Settings. The script launcher is a ".sh" for a Linux target.
	const QString scriptLabel = engineInfo.system == System::Linux ? tr(".sh") : tr(".bat");
	d_->launcherType = make_combo(QStringLiteral("LauncherType"), window_tips::launcherType(),
		{{tr("Gui Based"), int(Launcher::BinaryFile)}, {scriptLabel, int(Launcher::ScriptFile)}});
	d_->addRow(d_->launcher, QStringLiteral("Type"), tr("Type"), d_->launcherType, d_->launcherType->toolTip());
	emit_item_values(this, d_->launcherType, &Window::launcherChanged);

	d_->banner = addPngPickerRow(d_->launcher, QStringLiteral("Banner Image"), tr("Banner Image"),
		QStringLiteral("BannerImage"), window_tips::bannerImage(), &Window::bannerChanged);

	d_->vrOpen = make_check_box(QStringLiteral("UseOpenVR"), window_tips::useOpenVR());
	d_->addRow(d_->launcher, QStringLiteral("Use OpenVR"), tr("Use OpenVR"), d_->vrOpen, d_->vrOpen->toolTip());
	connect(d_->vrOpen, &QCheckBox::clicked, this, &Window::VROpenChanged);
	d_->vrVarjo = make_check_box(QStringLiteral("UseVarjo"), window_tips::useVarjo());
	d_->addRow(d_->launcher, QStringLiteral("Use Varjo"), tr("Use Varjo"), d_->vrVarjo, d_->vrVarjo->toolTip());
	connect(d_->vrVarjo, &QCheckBox::clicked, this, &Window::VRVarjoChanged);
	d_->vrOpenXR = make_check_box(QStringLiteral("UseOpenXR"), window_tips::useOpenXR());
	d_->addRow(d_->launcher, QStringLiteral("Use OpenXR"), tr("Use OpenXR"), d_->vrOpenXR, d_->vrOpenXR->toolTip());
	connect(d_->vrOpenXR, &QCheckBox::clicked, this, &Window::VROpenXRChanged);
	// The core drops these two modes for a Linux target at every load, so offering them would mislead.
	if (engineInfo.system == System::Linux)
	{
		d_->unavailableRows = {QStringLiteral("Use Varjo"), QStringLiteral("Use OpenXR")};
		d_->setRowShown(QStringLiteral("Use Varjo"), true);
		d_->setRowShown(QStringLiteral("Use OpenXR"), true);
	}

	d_->resolution = new ComboBoxWithCheckboxes;
	d_->resolution->setObjectName(QStringLiteral("Resolution"));
	d_->resolution->setToolTip(tr("<p>Application screen resolution.</p>"));
	d_->addRow(d_->launcher, QStringLiteral("Resolution"), tr("Resolution"), d_->resolution,
		d_->resolution->toolTip());

	d_->fullscreen = make_combo(QStringLiteral("Fullscreen"), window_tips::fullscreen(),
		{{tr("Disabled"), int(FullscreenMode::Disabled)}, {tr("Enabled"), int(FullscreenMode::Enabled)},
			{tr("Borderless Window"), int(FullscreenMode::BorderlessWindow)}});
	d_->addRow(d_->launcher, QStringLiteral("Fullscreen"), tr("Fullscreen"), d_->fullscreen, d_->fullscreen->toolTip());
	emit_item_values(this, d_->fullscreen, &Window::fullscreenChanged);

	d_->binary = make_combo(QStringLiteral("Binary"), window_tips::binary(),
		{{tr("Development"), int(Binary::Development)}, {tr("Debug"), int(Binary::Debug)}});
	d_->addRow(d_->launcher, QStringLiteral("Binary"), tr("Binary"), d_->binary, d_->binary->toolTip());
	emit_item_values(this, d_->binary, &Window::binaryChanged);

	d_->videoDebug = make_combo(QStringLiteral("VideoDebug"), window_tips::videoDebug(),
		{{tr("Disabled"), int(VideoDebug::Disabled)}, {tr("Messages"), int(VideoDebug::Messages)},
			{tr("Asserts"), int(VideoDebug::Asserts)}});
	d_->addRow(d_->launcher, QStringLiteral("Video Debug"), tr("Video Debug"), d_->videoDebug,
		d_->videoDebug->toolTip());
	emit_item_values(this, d_->videoDebug, &Window::videoDebugChanged);

	d_->releaseFile = addApplicationFileRow(QStringLiteral("Release App"), tr("Release App"),
		QStringLiteral("ReleaseApp"), [this](const QString &path) { emit releaseFileChanged(path); });
	d_->devFile = addApplicationFileRow(QStringLiteral("Development App"), tr("Development App"),
		QStringLiteral("DevelopmentApp"), [this](const QString &path) { emit devFileChanged(path); });
	d_->debugFile = addApplicationFileRow(QStringLiteral("Debug App"), tr("Debug App"), QStringLiteral("DebugApp"),
		[this](const QString &path) { emit debugFileChanged(path); });

	auto *argumentsAccordion = new AccordionWidget(true);
	d_->arguments = new QPlainTextEdit;
	d_->arguments->setObjectName(QStringLiteral("Arguments"));
	d_->arguments->setMaximumHeight(80);
	d_->arguments->setToolTip(window_tips::arguments());
	auto *argumentsSection = argumentsAccordion->addSection(tr("Arguments"), d_->arguments);
	argumentsSection->setCollapsed(true);
	argumentsSection->setHeaderToolTip(window_tips::arguments());
	argumentsAccordion->setToolTip(window_tips::arguments());
	d_->launcher->addWideRow(argumentsAccordion);
	connect(d_->arguments, &QPlainTextEdit::textChanged, this,
		[this] { emit argumentsChanged(d_->arguments->toPlainText()); });

	// The bottom bar.
	d_->createBuild = new QPushButton(tr("Create Build"));
	d_->createBuild->setObjectName(QStringLiteral("CreateBuild"));
	d_->createBuild->setToolTip(tr("<p>Create the final build for your project.</p>"));
	d_->createBuild->setStyleSheet(QStringLiteral("QPushButton { min-width : 120px; }")
		+ QLatin1String(Styles::GREEN_BUTTON_STYLE));
	connect(d_->createBuild, &QPushButton::clicked, this, &Window::startBuild);
	auto *bottomBar = new QHBoxLayout;
	bottomBar->addStretch();
	bottomBar->addWidget(d_->createBuild);
	bottomBar->addStretch();

	sections->addWidget(accordion);
	sections->addLayout(bottomBar);
	sections->addSpacing(20);
	sections->addStretch(1);
	scroll->setWidget(content);

	// The resolution rows: all presets, none checked until the options arrive.
	d_->resolutions = new ResolutionsModel(this);
	d_->resolutions->set_resolutions(default_resolutions());
	d_->resolution->setModel(d_->resolutions);
	connect(d_->resolutions, &QAbstractItemModel::dataChanged, this, [this] {
		emit resolutionsChanged(d_->resolutions->checked_resolutions());
		// The stored index counts checked rows only, so any change of the checks moves it.
		if (!d_->applyingResolutions)
			emit resolutionIndexChanged(resolution_index_for_row(*d_->resolutions, d_->resolution->currentIndex()));
	});
	connect(d_->resolution, QOverload<int>::of(&QComboBox::currentIndexChanged), d_->resolution,
		[this](int row) {
			if (!d_->applyingResolutions)
				emit resolutionIndexChanged(resolution_index_for_row(*d_->resolutions, row));
		},
		Qt::DirectConnection);
}

Window::~Window()
{
	delete d_;
}

AssetWidget *Window::addPngPickerRow(LabelFieldLayout *layout, const QString &key, const QString &label,
	const QString &objectName, const QString &toolTip, void (Window::*changed)(const Orvanta::OGUID &))
{
	auto *picker = new AssetWidget;
	picker->setObjectName(objectName);
	picker->setFilter(make_png_runtime_filter());
	picker->setPostfix(tr("(.png only)"));
	picker->setToolTip(toolTip);
	auto *row = new ResettableWidget(picker);
	row->setObjectName(objectName + QStringLiteral("Row"));
	d_->addRow(layout, key, label, row, toolTip);
	connect(picker, &AssetWidget::valueChanged, this, [this, picker, changed] { (this->*changed)(picker->getGUID()); });
	// The picker announces the empty GUID itself, so the option follows the reset.
	connect(row, &ResettableWidget::resetClicked, picker, [picker] { picker->setGUID(Orvanta::OGUID()); });
	return picker;
}

QLineEdit *Window::addApplicationFileRow(const QString &key, const QString &label, const QString &objectName,
	std::function<void(const QString &)> chosen)
{
	const QString toolTip = window_tips::applicationFile();
	auto *row = new QWidget;
	row->setToolTip(toolTip);
	auto *layout = new QHBoxLayout(row);
	layout->setContentsMargins(0, 0, 0, 0);
	auto *field = new QLineEdit;
	field->setObjectName(objectName);
	field->setReadOnly(true);
	field->setToolTip(toolTip);
	auto *button = make_folder_button(toolTip, objectName + QStringLiteral("Button"));
	layout->addWidget(field, 1);
	layout->addWidget(button);
	d_->addRow(d_->launcher, key, label, row, toolTip);
	connect(button, &QToolButton::clicked, this, [this, field, chosen = std::move(chosen)] {
		select_executable_file([field] { return field->text(); }, chosen);
	});
	return field;
}

void Window::select_executable_file(const std::function<QString()> &current,
	const std::function<void(const QString &)> &chosen)
{
	const QString text = current();
	const QString start = QFile::exists(text) ? text : d_->engine.binaries_path;
	// The chooser's parent is the active window, which may outlive this one.
	QPointer<Window> self(this);
	QFileDialog *dialog = open_executable_dialog(tr("Select an executable file"), start, d_->engine.system,
		[self, chosen](const QString &path) {
			if (self && !path.isEmpty())
				chosen(QDir::cleanPath(path));
		});
	connect(this, &QObject::destroyed, dialog, &QObject::deleteLater);
}

void Window::select_destination_path()
{
	const QString text = d_->buildFolder->text();
	const QString start = !text.isEmpty() && QDir(text).exists() ? text : QDir::homePath();
	QPointer<Window> self(this);
	core::PathDialogs::openDirectory(
		[self](const QString &path) {
			if (!self || path.isEmpty())
				return;
			const QString folder = to_dir_path(path);
			const QString refusal = build_folder_refusal(folder, self->d_->projectName->text(), self->d_->engine);
			if (refusal.isEmpty())
			{
				emit self->outputPathChanged(folder);
				return;
			}
			Dialogs::warning(self, tr("Error"), refusal);
			if (self)
				self->select_destination_path();
		},
		tr("Select destination path"), start);
}

void Window::setProjectName(const QString &name)
{
	d_->lazy->whenBuilt([=] { d_->projectName->setText(name); });
}

void Window::setOutputPath(const QString &path)
{
	d_->lazy->whenBuilt([=] { d_->buildFolder->setText(path); });
}

void Window::setLauncher(build::Launcher launcher)
{
	d_->lazy->whenBuilt([=] { select_combo_item_by_data(d_->launcherType, int(launcher)); });
}

void Window::setConfiguration(build::BuildConfiguration configuration)
{
	d_->lazy->whenBuilt([=] { select_combo_item_by_data(d_->buildType, int(configuration)); });
}

void Window::setConfigurationEnabled(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->buildType->setEnabled(enabled); });
}

void Window::setConfigurationRefusal(build::BuildConfiguration configuration, const QString &refusal)
{
	d_->lazy->whenBuilt([=] { set_item_refusal(d_->buildType, int(configuration), refusal); });
}

void Window::setPrecisionRefusal(build::Precision precision, const QString &refusal)
{
	d_->lazy->whenBuilt([=] { set_item_refusal(d_->precision, int(precision), refusal); });
}

void Window::setPrecision(build::Precision precision)
{
	d_->lazy->whenBuilt([=] { select_combo_item_by_data(d_->precision, int(precision)); });
}

void Window::setPrecisionEnabled(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->precision->setEnabled(enabled); });
}

void Window::setPrecisionVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Precision"), visible); });
}

void Window::setStartWorld(const Orvanta::OGUID &guid)
{
	d_->lazy->whenBuilt([=] { d_->startWorld->setGUID(guid); });
}

void Window::setPrecompileShaders(bool precompile)
{
	d_->lazy->whenBuilt([=] { d_->precompileShaders->setChecked(precompile); });
}

void Window::setPrecompileShadersVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Precompile Shaders"), visible); });
}

void Window::setCopyRules(const build::CopyRuleList &rules)
{
	d_->lazy->whenBuilt([=] { d_->copyRules->set_rules(rules); });
}

void Window::setBanner(const Orvanta::OGUID &guid)
{
	d_->lazy->whenBuilt([=] { d_->banner->setGUID(guid); });
}

void Window::setBannerVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Banner Image"), visible); });
}

void Window::setAppIcon(const Orvanta::OGUID &guid)
{
	d_->lazy->whenBuilt([=] { d_->appIcon->setGUID(guid); });
}

void Window::setAppIconVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Application Icon"), visible); });
}

void Window::setVROpen(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->vrOpen->setCheckState(enabled ? Qt::Checked : Qt::Unchecked); });
}

void Window::setVROpenRefusal(const QString &refusal)
{
	d_->lazy->whenBuilt([=] {
		d_->vrOpen->setEnabled(refusal.isEmpty());
		d_->setRowToolTip(QStringLiteral("Use OpenVR"), d_->vrOpen, refusal.isEmpty() ? window_tips::useOpenVR() : refusal);
	});
}

void Window::setVRVarjo(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->vrVarjo->setCheckState(enabled ? Qt::Checked : Qt::Unchecked); });
}

void Window::setVRVarjoVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Use Varjo"), visible); });
}

void Window::setVROpenXR(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->vrOpenXR->setCheckState(enabled ? Qt::Checked : Qt::Unchecked); });
}

void Window::setVROpenXRVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Use OpenXR"), visible); });
}

void Window::setResolutions(const QVector<build::Resolution> &resolutions, int index)
{
	d_->lazy->whenBuilt([=] {
		d_->applyingResolutions = true;
		const int row = show_resolutions(*d_->resolutions, default_resolutions(), resolutions, index);
		const int rowCount = d_->resolutions->rowCount();
		if (rowCount > 0)
		{
			emit d_->resolutions->dataChanged(d_->resolutions->index(0), d_->resolutions->index(rowCount - 1),
				{Qt::CheckStateRole});
		}
		if (row >= 0)
			d_->resolution->setCurrentIndex(row);
		d_->applyingResolutions = false;
		emit resolutionIndexChanged(resolution_index_for_row(*d_->resolutions, d_->resolution->currentIndex()));
	});
}

void Window::setFullscreenMode(build::FullscreenMode mode)
{
	d_->lazy->whenBuilt([=] { select_combo_item_by_data(d_->fullscreen, int(mode)); });
}

void Window::setVideoDebug(build::VideoDebug mode)
{
	d_->lazy->whenBuilt([=] { select_combo_item_by_data(d_->videoDebug, int(mode)); });
}

void Window::setVideoDebugVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Video Debug"), visible); });
}

void Window::setBinary(build::Binary binary)
{
	d_->lazy->whenBuilt([=] {
		// A binary the combo offers no item for (the engine's own Release) shows as no choice rather
		// than as an item the launcher will not use, and picking any item then reports it.
		if (!select_combo_item_by_data(d_->binary, int(binary)))
			d_->binary->setCurrentIndex(-1);
	});
}

void Window::setBinaryEnabled(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->binary->setEnabled(enabled); });
}

void Window::setBinaryVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Binary"), visible); });
}

void Window::setReleaseFile(const QString &path)
{
	d_->lazy->whenBuilt([=] { d_->releaseFile->setText(path); });
}

void Window::setReleaseFileVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Release App"), visible); });
}

void Window::setDevFile(const QString &path)
{
	d_->lazy->whenBuilt([=] { d_->devFile->setText(path); });
}

void Window::setDevFileVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Development App"), visible); });
}

void Window::setDebugFile(const QString &path)
{
	d_->lazy->whenBuilt([=] { d_->debugFile->setText(path); });
}

void Window::setDebugFileVisible(bool visible)
{
	d_->lazy->whenBuilt([=] { d_->setRowShown(QStringLiteral("Debug App"), visible); });
}

void Window::setArguments(const QString &arguments)
{
	d_->lazy->whenBuilt([=] {
		// Resetting an equal text would only move the user's cursor.
		if (d_->arguments->toPlainText() != arguments)
			d_->arguments->setPlainText(arguments);
	});
}

void Window::setDeleteUnused(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->deleteUnusedSection->setChecked(enabled); });
}

void Window::setAssetWildcards(const build::AssetWildcardList &wildcards)
{
	d_->lazy->whenBuilt([=] { d_->wildcards->set_wildcards(wildcards); });
}

void Window::setPackEnabled(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->packSection->setChecked(enabled); });
}

void Window::setPackExcludeExtensions(const Orvanta::Vector<Orvanta::String> &list)
{
	d_->lazy->whenBuilt([=] { d_->packExcludes->set_list(PackExcludesWidget::ExcludeExtensions, list); });
}

void Window::setPackExcludeDirs(const Orvanta::Vector<Orvanta::String> &list)
{
	d_->lazy->whenBuilt([=] { d_->packExcludes->set_list(PackExcludesWidget::ExcludeDirs, list); });
}

void Window::setPackExcludeFiles(const Orvanta::Vector<Orvanta::String> &list)
{
	d_->lazy->whenBuilt([=] { d_->packExcludes->set_list(PackExcludesWidget::ExcludeFiles, list); });
}

void Window::setBuildEnabled(bool enabled)
{
	d_->lazy->whenBuilt([=] { d_->createBuild->setEnabled(enabled); });
}

bool Window::isBuildEnabled() const
{
	d_->lazy->ensureBuilt();
	return d_->createBuild->isEnabled();
}

bool Window::isRowShown(const QString &rowLabel) const
{
	d_->lazy->ensureBuilt();
	return d_->isRowShown(rowLabel);
}

} // namespace build
