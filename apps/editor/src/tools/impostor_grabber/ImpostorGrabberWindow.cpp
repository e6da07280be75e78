#include "tools/impostor_grabber/ImpostorGrabberWindow.h"

#include "tools/impostor_grabber/model/CreateRule.h"
#include "tools/impostor_grabber/model/GrabKind.h"
#include "tools/impostor_grabber/model/GrabberTool.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/widgets/BuildOnShow.h>
#include <zedaraveri/widgets/Factory.h>

#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantMap>

#include <string>

namespace
{

const QString formKey = QStringLiteral("tools/impostor_creator");
const QString geometryField = QStringLiteral("geometry");

const int RESOLUTIONS[] = {32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384};
const int SUPERSAMPLINGS[] = {1, 2, 4, 8};
const int PHIS[] = {4, 8, 16, 32, 64};
const int THETAS[] = {1, 2, 4, 8, 16};
const float ASPECTS[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
const int PADDINGS[] = {8, 16, 32, 64, 128, 256};

struct TextureRowSpec
{
	const char *label;
	const char *name;
	bool checked;
	const char *default_postfix;
	bool images;
	const char *check_tip;
	const char *postfix_tip;
	// The kind the row grabs with its variant's first button (or without variants), and with the second.
	int kind;
	int second_kind;
	// Index into the variant rows; -1 without one.
	int variant;
};

const TextureRowSpec TEXTURE_ROWS[] = {
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Final Image"), "final", false, "_final", true,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Enables generation of the final image (model as is) for the impostor.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the final image name.</p>"),
		Impostors::GRAB_KIND_FINAL, Impostors::GRAB_KIND_FINAL, -1},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Albedo"), "albedo", true, "_alb", true,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Enables generation of the albedo texture for the impostor.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the albedo texture name.</p>"),
		Impostors::GRAB_KIND_ALBEDO_SSAO, Impostors::GRAB_KIND_ALBEDO, 0},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Normal"), "normal", true, "_n", true, "",
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the normals texture name.</p>"),
		Impostors::GRAB_KIND_VEGETATION_NORMAL, Impostors::GRAB_KIND_NORMAL, 1},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Shading"), "shading", true, "_sh", true,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Enables generation of the shading texture for the impostor.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the shading texture name.</p>"),
		Impostors::GRAB_KIND_SHADING, Impostors::GRAB_KIND_SHADING, -1},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Baked AO"), "ao", false, "_baked_ao", true,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Enables generation of the baked AO texture for the impostor.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the baked ambient occlusion texture name.</p>"),
		Impostors::GRAB_KIND_BAKED_AO, Impostors::GRAB_KIND_BAKED_AO, -1},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "SSAO"), "ssao", false, "_ao", true,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Enables generation of the SSAO texture (not ray-traced SSAO)  for the impostor.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Postfix for the SSAO (not ray-traced SSAO) texture name.</p><p>The SSAO texture stores the screen-space "
			"ambient occlusion of the grabbed views.</p>"),
		Impostors::GRAB_KIND_SSAO, Impostors::GRAB_KIND_SSAO, -1},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Translucence"), "translucence", true, "_t", true,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Enables generation of the translucence texture for the impostor.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the translucence texture name.</p>"),
		Impostors::GRAB_KIND_VEGETATION_TRANSLUCENCE, Impostors::GRAB_KIND_TRANSLUCENCE, 2},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Depth"), "depth", true, "_depth", false,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Specifies if the depth texture should be generated for the impostor.</p><p>The depth texture lets the "
			"impostor's surface meet the ground and other objects at the right distance.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the depth texture name.</p>"),
		Impostors::GRAB_KIND_DEPTH, Impostors::GRAB_KIND_DEPTH, -1},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Opacity Lerp Map"), "opacity", true, "_opacity", false,
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Specifies if an additional texture should be generated for the impostor. This texture is used for "
			"smooth linear interpolation when the camera rotates around the object avoiding abrupt switching between "
			"the sprites.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Postfix for the opacity lerp map name.</p>"),
		Impostors::GRAB_KIND_OPACITY_LERP_MAP, Impostors::GRAB_KIND_OPACITY_LERP_MAP, -1},
};

struct VariantRowSpec
{
	const char *first_label;
	const char *first_name;
	const char *first_tip;
	const char *second_label;
	const char *second_name;
	const char *second_tip;
};

const VariantRowSpec VARIANT_ROWS[] = {
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "With SSAO"), "albedo_with_ssao",
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Grabbed albedo texture stores color values multiplied by the SSAO coefficient.</p><p>Makes it possible "
			"to improve the relief effect of the impostor.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "Without SSAO"), "albedo_without_ssa",
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Grabbed albedo texture simply stores color values from the albedo buffer.</p><p>When selected, "
			"generated impostors look brighter.</p>")},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "For Vegetation"), "normal_vegetation",
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Grabbed normal texture will look rounded (i.e. it differs from the normal data stored in the normal "
			"buffer).</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "For Other Objects"), "normal_simple",
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "<p>Grabbed normal texture simply stores values from the normal buffer.</p>")},
	{QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "For Vegetation"), "translucence_vegetation",
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Grabbed translucence texture stores information on vegetation translucence. It imitates translucency "
			"of a tree crown at the edges.</p>"),
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow", "For Other Objects"), "translucence_simple",
		QT_TRANSLATE_NOOP("ImpostorGrabberWindow",
			"<p>Grabbed translucence texture simply stores data from the translucence buffer.</p>")},
};

const char *const IMAGE_EXTENSIONS[] = {".tga", ".png", ".dds", ".psd", ".tiff"};

template <class T, size_t N>
int count_of(const T (&)[N])
{
	return static_cast<int>(N);
}

// The value at the combo's index; the default when the index is off the table.
template <class T, size_t N>
T value_at(const T (&values)[N], const QComboBox *combo, T fallback)
{
	const int index = combo ? combo->currentIndex() : -1;
	return index >= 0 && index < static_cast<int>(N) ? values[index] : fallback;
}

QComboBox *make_combo(QWidget *parent, const char *name, const QStringList &items, int selected, const QString &tip)
{
	auto *combo = new QComboBox(parent);
	combo->setObjectName(QString::fromLatin1(name));
	combo->addItems(items);
	combo->setCurrentIndex(selected);
	combo->setToolTip(tip);
	return combo;
}

template <class T, size_t N>
QStringList numbers(const T (&values)[N])
{
	QStringList items;
	for (const T value : values)
		items << QString::number(value);
	return items;
}

} // namespace

ImpostorGrabberWindow::ImpostorGrabberWindow(QWidget *parent)
	: QWidget(parent)
{
	setObjectName(QStringLiteral("ImpostorGrabberWindow"));
	setWindowTitle(tr("Impostors Creator"));
	setGeometry(0, 0, 334, 500);
	texture_rows_.reserve(9);
	variant_rows_.reserve(3);
	new QVBoxLayout(this);
	if (OrvantaEditor::Selection *selection = OrvantaEditor::Selection::instance())
		connect(selection, &OrvantaEditor::Selection::changed, this, &ImpostorGrabberWindow::update_create_button);
	lazy_ = new widgets::BuildOnShow(this, [this] { build(); });
	Orvanta::Trace::record("created ImpostorGrabberWindow");
}

void ImpostorGrabberWindow::build()
{
	auto *scroll = new QScrollArea(this);
	scroll->setWidgetResizable(true);
	layout()->addWidget(scroll);

	auto *content = new QWidget(scroll);
	content->resize(300, 610);
	auto *content_layout = new QVBoxLayout(content);
	content_layout->setContentsMargins(0, 0, 0, 0);

	auto *textures = new QGroupBox(tr("Textures"), content);
	textures->setObjectName(QStringLiteral("textures_group"));
	build_textures(textures);
	content_layout->addWidget(textures);

	auto *settings = new QGroupBox(tr("Settings"), content);
	settings->setObjectName(QStringLiteral("settings_group"));
	build_settings(settings);
	content_layout->addWidget(settings);

	create_ = new QPushButton(tr("Create"), content);
	create_->setObjectName(QStringLiteral("create"));
	create_->setToolTip(tr("<p>Create impostor for the selected object.</p>"));
	content_layout->addWidget(create_);
	widgets::factory::createHelpButton(QStringLiteral("editor2/tools/impostors_creator/"), create_);
	content_layout->addStretch();
	scroll->setWidget(content);

	for (const TextureRow &row : texture_rows_)
	{
		connect(row.check, &QCheckBox::toggled, this, &ImpostorGrabberWindow::update_create_button);
		connect(row.postfix, &QLineEdit::textChanged, this, &ImpostorGrabberWindow::update_create_button);
	}
	for (QComboBox *combo : {resolution_, supersampling_, aspect_, phi_, theta_, padding_})
		connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
			&ImpostorGrabberWindow::update_create_button);
	connect(create_, &QPushButton::clicked, this, &ImpostorGrabberWindow::on_create_clicked);
	update_create_button();
}

void ImpostorGrabberWindow::ensure_built()
{
	lazy_->ensureBuilt();
}

ImpostorGrabberWindow::~ImpostorGrabberWindow()
{
	Orvanta::Trace::record("destroyed ImpostorGrabberWindow");
}

void ImpostorGrabberWindow::build_textures(QWidget *group)
{
	auto *form = new QFormLayout(group);
	QStringList images;
	for (const char *extension : IMAGE_EXTENSIONS)
		images << QString::fromLatin1(extension);
	for (int i = 0; i < count_of(TEXTURE_ROWS); ++i)
	{
		const TextureRowSpec &spec = TEXTURE_ROWS[i];
		const QString name = QString::fromLatin1(spec.name);
		TextureRow row;
		row.check = new QCheckBox(tr(spec.label), group);
		row.check->setObjectName(name);
		row.check->setChecked(spec.checked);
		row.check->setToolTip(spec.check_tip[0] ? tr(spec.check_tip) : QString());
		row.postfix = new QLineEdit(QString::fromLatin1(spec.default_postfix), group);
		row.postfix->setObjectName(name + QStringLiteral("_postfix"));
		row.postfix->setToolTip(tr(spec.postfix_tip));
		row.extension = make_combo(group, (spec.name + std::string("_ext")).c_str(),
			spec.images ? images : QStringList{QStringLiteral(".texture")}, spec.images ? images.size() - 1 : 0,
			tr("Texture file format"));
		auto *fields = new QHBoxLayout;
		fields->addWidget(row.postfix, 1);
		fields->addWidget(row.extension);
		form->addRow(row.check, fields);
		texture_rows_.append(row);

		if (spec.variant < 0)
			continue;
		const VariantRowSpec &variant_spec = VARIANT_ROWS[spec.variant];
		VariantRow variant;
		auto *holder = new QWidget(group);
		auto *buttons = new QHBoxLayout(holder);
		buttons->setContentsMargins(20, 0, 0, 0);
		variant.first = new QRadioButton(tr(variant_spec.first_label), holder);
		variant.first->setObjectName(QString::fromLatin1(variant_spec.first_name));
		variant.first->setToolTip(tr(variant_spec.first_tip));
		variant.first->setChecked(true);
		variant.second = new QRadioButton(tr(variant_spec.second_label), holder);
		variant.second->setObjectName(QString::fromLatin1(variant_spec.second_name));
		variant.second->setToolTip(tr(variant_spec.second_tip));
		variant.group = new QButtonGroup(holder);
		variant.group->setExclusive(true);
		variant.group->addButton(variant.first);
		variant.group->addButton(variant.second);
		buttons->addWidget(variant.first);
		buttons->addWidget(variant.second);
		buttons->addStretch();
		form->addRow(holder);
		variant_rows_.append(variant);
	}
}

void ImpostorGrabberWindow::build_settings(QWidget *group)
{
	auto *grid = new QGridLayout(group);
	QStringList supersampling;
	for (const int value : SUPERSAMPLINGS)
		supersampling << QStringLiteral("%1x").arg(value);
	resolution_ = make_combo(group, "resolution", numbers(RESOLUTIONS), 7, tr("<p>Resolution of the grabbed texture.</p>"));
	phi_ = make_combo(group, "phi", numbers(PHIS), 1,
		tr("<p>Number of frames to be grabbed into the impostor texture, when the camera rotates horizontally around "
		   "the object.</p>"));
	supersampling_ = make_combo(group, "supersampling", supersampling, 2,
		tr("<p>Number of samples per pixel used for supersampling.</p><p>Higher values give smoother edges and take "
		   "longer to grab.</p>"));
	theta_ = make_combo(group, "theta", numbers(THETAS), 2,
		tr("<p>Number of frames to be grabbed into the impostor texture, when the camera rotates vertically around "
		   "the object.</p>"));
	aspect_ = make_combo(group, "aspect",
		{QStringLiteral("1/4"), QStringLiteral("1/2"), QStringLiteral("1/1"), QStringLiteral("2/1"), QStringLiteral("4/1")},
		2, tr("<p>Aspect ratio (width/height) of the grabbed textures.</p><p>Fit it to the object's shape to use "
			  "the texture's pixels best.</p>"));
	padding_ = make_combo(group, "padding", numbers(PADDINGS), 1,
		tr("<p>Texture padding.</p><p>The recommended value is <b>256</b>.</p>"));

	const auto label = [group](const QString &text) {
		auto *widget = new QLabel(text, group);
		widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
		return widget;
	};
	grid->addWidget(label(tr("Resolution")), 0, 0);
	grid->addWidget(resolution_, 0, 1);
	grid->addWidget(label(tr("Phi")), 0, 2);
	grid->addWidget(phi_, 0, 3);
	grid->addWidget(label(tr("Supersampling")), 1, 0);
	grid->addWidget(supersampling_, 1, 1);
	grid->addWidget(label(tr("Theta")), 1, 2);
	grid->addWidget(theta_, 1, 3);
	grid->addWidget(label(tr("Aspect")), 2, 0);
	grid->addWidget(aspect_, 2, 1);
	grid->addWidget(label(tr("Padding")), 2, 2);
	grid->addWidget(padding_, 2, 3);
}

void ImpostorGrabberWindow::restore_form(EditorSettings *settings)
{
	if (!settings)
		return;
	lazy_->whenBuilt([this, settings] {
		settings->restoreForm(this, formKey);
		update_create_button();
	});
	const QVariant geometry = settings->loadForm(formKey).toMap().value(geometryField);
	if (geometry.canConvert<QByteArray>())
		restoreGeometry(geometry.toByteArray());
}

void ImpostorGrabberWindow::save_form(EditorSettings *settings)
{
	if (!settings)
		return;
	QVariantMap form = settings->loadForm(formKey).toMap();
	form.insert(geometryField, saveGeometry());
	settings->saveForm(formKey, form);
	// Never built, the form still holds what was restored into it: its stored state stands.
	if (lazy_->isBuilt())
		settings->saveForm(this, formKey);
}

Orvanta::Ptr<Orvanta::Node> ImpostorGrabberWindow::selected_node() const
{
	const OrvantaEditor::SelectorNodes *selector = OrvantaEditor::Selection::getSelectorNodes();
	if (!selector)
		return nullptr;
	const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes = selector->getNodes();
	return nodes.size() == 1 ? nodes[0] : nullptr;
}

QStringList ImpostorGrabberWindow::ticked_postfixes() const
{
	QStringList postfixes;
	for (const TextureRow &row : texture_rows_)
		if (row.check->isChecked())
			postfixes << row.postfix->text();
	return postfixes;
}

void ImpostorGrabberWindow::update_create_button()
{
	if (!create_)
		return;
	Impostors::CreateInputs inputs;
	const OrvantaEditor::SelectorNodes *selector = OrvantaEditor::Selection::getSelectorNodes();
	inputs.selected_nodes = selector ? selector->getNodes().size() : 0;
	if (const Orvanta::Ptr<Orvanta::Node> node = selected_node())
	{
		Orvanta::World::updateSpatial();
		inputs.radius = node->getWorldBoundSphere().radius;
	}
	const QStringList postfixes = ticked_postfixes();
	inputs.any_texture = !postfixes.isEmpty();
	inputs.postfixes = postfixes;
	inputs.resolution = value_at(RESOLUTIONS, resolution_, 4096);
	inputs.supersampling = value_at(SUPERSAMPLINGS, supersampling_, 4);
	inputs.phi = value_at(PHIS, phi_, 8);
	inputs.theta = value_at(THETAS, theta_, 4);
	inputs.aspect = value_at(ASPECTS, aspect_, 1.0f);
	const QString blocker = Impostors::create_blocker(inputs);
	create_->setEnabled(blocker.isEmpty());
	create_->setToolTip(blocker.isEmpty() ? tr("<p>Create impostor for the selected object.</p>") : blocker);
}

int ImpostorGrabberWindow::kind_of_row(int row) const
{
	const TextureRowSpec &spec = TEXTURE_ROWS[row];
	if (spec.variant < 0 || spec.variant >= variant_rows_.size())
		return spec.kind;
	return variant_rows_[spec.variant].first->isChecked() ? spec.kind : spec.second_kind;
}

void ImpostorGrabberWindow::on_create_clicked()
{
	QPointer<ImpostorGrabberWindow> self(this);
	as::Presenter::showSaveDialog(
		[self](const QString &path) {
			if (self)
				self->grab(core::pathname(path), core::getBasename(path));
		},
		QString(), QStringList(), nullptr, nullptr, Orvanta::OGUID(), Orvanta::OGUID(), true);
}

void ImpostorGrabberWindow::grab(const QString &directory, const QString &base_name)
{
	ZV_SOFT_ASSERT(!base_name.isEmpty(), return);
	// The job reads the ticked textures and sizes from the form.
	lazy_->ensureBuilt();
	const Orvanta::Ptr<Orvanta::Node> node = selected_node();
	if (!node)
		return;
	if (!Impostors::is_safe_name_part(base_name))
	{
		Dialogs::warning(this, tr("Impostor Creator"),
			tr("The name \"%1\" may not hold \"/\", \"\\\" or \"..\".").arg(base_name));
		return;
	}

	auto *tool = new Impostors::GrabberTool(this);
	tool->set_source_node(node);
	Impostors::GrabParams &params = tool->params();
	params.output_directory = directory;
	params.resolution = value_at(RESOLUTIONS, resolution_, 4096);
	params.supersampling = value_at(SUPERSAMPLINGS, supersampling_, 4);
	params.phi = value_at(PHIS, phi_, 8);
	params.theta = value_at(THETAS, theta_, 4);
	params.aspect = value_at(ASPECTS, aspect_, 1.0f);
	params.padding = value_at(PADDINGS, padding_, 16);
	for (int row = 0; row < texture_rows_.size(); ++row)
	{
		const TextureRow &texture = texture_rows_[row];
		if (!texture.check->isChecked())
			continue;
		const QString postfix = texture.postfix->text().trimmed();
		if (!Impostors::is_safe_name_part(postfix))
			continue;
		tool->set_texture_name(static_cast<Impostors::GrabKind>(kind_of_row(row)),
			base_name + postfix + texture.extension->currentText());
	}

	QWidget *owner = depr::gui.mainWindow ? static_cast<QWidget *>(depr::gui.mainWindow) : this;
	auto *dialog = new QProgressDialog(tr("Grabbing Impostor Textures..."), tr("Cancel"), 0, 100, owner);
	dialog->setWindowTitle(tr("Impostor Creator"));
	dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
	dialog->setAutoClose(false);
	dialog->setAutoReset(false);
	dialog->setValue(0);
	dialog->open();

	QPointer<Impostors::GrabberTool> job(tool);
	QPointer<QProgressDialog> progress(dialog);
	QPointer<ImpostorGrabberWindow> self(this);
	const auto close_dialog = [progress]() {
		if (!progress)
			return;
		progress->disconnect();
		progress->hide();
		progress->deleteLater();
	};
	const auto bring_back = [self]() {
		if (!self)
			return;
		self->activateWindow();
		self->raise();
	};
	connect(tool, &Impostors::GrabberTool::progress, dialog, [progress](float value) {
		if (progress)
			progress->setValue(static_cast<int>(value * 100.0f));
	});
	connect(dialog, &QProgressDialog::canceled, tool, [job, close_dialog, bring_back]() {
		if (job)
		{
			job->cancel();
			job->deleteLater();
		}
		close_dialog();
		bring_back();
	});
	connect(tool, &Impostors::GrabberTool::finished, dialog, [close_dialog, bring_back]() {
		close_dialog();
		bring_back();
	});
	// Told once the job has let go of the engine, not from inside its last step.
	connect(tool, &Impostors::GrabberTool::finished, this, [self, job]() {
		const QString error = job ? job->get_error() : QString();
		if (self && !error.isEmpty())
		{
			QMetaObject::invokeMethod(self, [self, error]() {
				if (self)
					Dialogs::warning(self, tr("Impostor Creator"), error);
			}, Qt::QueuedConnection);
		}
	});
	connect(tool, &Impostors::GrabberTool::finished, tool, &QObject::deleteLater);

	if (!tool->start())
	{
		delete tool;
		close_dialog();
		Dialogs::warning(this, tr("Impostor Creator"),
			tr("The impostor of \"%1\" could not be created: the node has nothing to grab.")
				.arg(QString::fromUtf8(node->getName().get())));
	}
}
