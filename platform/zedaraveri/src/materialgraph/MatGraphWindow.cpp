#include <zedaraveri/materialgraph/MatGraphWindow.h>

#include <zedaraveri/AssetWidget.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/DoubleSpinBox.h>
#include <zedaraveri/LabelFieldLayout.h>
#include <zedaraveri/Styles.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/AssetReplacerDelegate.h>

#include <QCloseEvent>
#include <QColorDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace MaterialEditor
{

namespace
{

QDoubleSpinBox *createSpinBox(double minimum, double maximum, double step, QWidget *parent)
{
	auto *box = new DoubleSpinBox(parent);
	box->setRange(minimum, maximum);
	box->setDecimals(3);
	box->setSingleStep(step);
	box->setKeyboardTracking(false);
	return box;
}

// A value the spin box shows rounded or clamped counts as unchanged, so showing a value never edits it.
bool shownAs(const QDoubleSpinBox *box, double value)
{
	value = qBound(box->minimum(), value, box->maximum());
	return std::fabs(box->value() - value) < 0.5 * std::pow(10.0, -box->decimals());
}

} // namespace

MatGraphWindow::MatGraphWindow(const Orvanta::OGUID &runtime, as::AssetManager *assets, QWidget *parent)
	: QWidget(parent, Qt::Window)
	, runtime_(runtime)
	, assets_(assets)
{
	setObjectName(QStringLiteral("MatGraphWindow"));
	auto *layout = new QVBoxLayout(this);

	message_ = new QLabel(this);
	message_->setObjectName(QStringLiteral("message"));
	message_->setWordWrap(true);
	message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
	message_->setStyleSheet(QStringLiteral("QLabel { color: #E0A040; }"));
	layout->addWidget(message_);

	layout->addWidget(new QLabel(tr("Nodes"), this));
	nodes_ = new QTreeWidget(this);
	nodes_->setObjectName(QStringLiteral("nodes"));
	nodes_->setHeaderLabels({tr("Node"), tr("Content")});
	nodes_->setRootIsDecorated(false);
	nodes_->setSelectionMode(QAbstractItemView::SingleSelection);
	nodes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
	nodes_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
	layout->addWidget(nodes_, 1);

	auto *group = new QGroupBox(tr("Material"), this);
	values_ = group;
	auto *fields = new LabelFieldLayout(group);
	name_ = new QLineEdit(group);
	name_->setObjectName(QStringLiteral("name"));
	fields->addRow(new QLabel(tr("Name"), group), name_);

	auto *colorRow = new QHBoxLayout();
	const QStringList channels = {tr("Red"), tr("Green"), tr("Blue"), tr("Alpha")};
	for (int i = 0; i < 4; ++i)
	{
		color_[size_t(i)] = createSpinBox(0.0, 1.0, 0.05, group);
		color_[size_t(i)]->setObjectName(QStringLiteral("color%1").arg(i));
		color_[size_t(i)]->setToolTip(channels[i]);
		colorRow->addWidget(color_[size_t(i)]);
		connect(color_[size_t(i)], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
			&MatGraphWindow::onColorEdited);
	}
	swatch_ = new QToolButton(group);
	swatch_->setObjectName(QStringLiteral("swatch"));
	swatch_->setToolTip(tr("Pick a color"));
	colorRow->addWidget(swatch_);
	connect(swatch_, &QToolButton::clicked, this, &MatGraphWindow::pickColor);
	fields->addRow(new QLabel(tr("Base Color"), group), colorRow);

	albedo_ = new AssetWidget(group);
	albedo_->setObjectName(QStringLiteral("albedo"));
	const std::shared_ptr<as::AssetFilter> textures = as::AssetFilter::create(Orvanta::Vector<int>{as::ASSET_TYPE_TEXTURE});
	albedo_->setFilter(textures);
	albedo_->setReplacerDelegate(AssetReplacerDelegateFactory::create(textures));
	connect(albedo_, &AssetWidget::valueChanged, this, &MatGraphWindow::onTextureEdited);
	fields->addRow(new QLabel(tr("Albedo Texture"), group), albedo_);

	auto *uvRow = new QHBoxLayout();
	for (int i = 0; i < 2; ++i)
	{
		uvScale_[size_t(i)] = createSpinBox(-10000.0, 10000.0, 0.1, group);
		uvScale_[size_t(i)]->setObjectName(QStringLiteral("uvScale%1").arg(i));
		uvRow->addWidget(uvScale_[size_t(i)]);
		connect(uvScale_[size_t(i)], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
			&MatGraphWindow::onUvScaleEdited);
	}
	fields->addRow(new QLabel(tr("UV Scale"), group), uvRow);
	layout->addWidget(group);
	connect(name_, &QLineEdit::textEdited, this, [this](const QString &text) {
		if (filling_)
			return;
		document_.setName(text);
		updateState();
	});

	auto *buttons = new QHBoxLayout();
	buttons->addStretch(1);
	save_ = new QPushButton(tr("Save"), this);
	save_->setObjectName(QStringLiteral("save"));
	save_->setStyleSheet(QString::fromLatin1(Styles::GREEN_BUTTON_STYLE));
	connect(save_, &QPushButton::clicked, this, [this] { save(); });
	buttons->addWidget(save_);
	layout->addLayout(buttons);

	resize(560, 520);
	reload();
}

MatGraphWindow::~MatGraphWindow() = default;

QString MatGraphWindow::filePath() const
{
	return assets_ ? assets_->filePath(runtime_) : QString();
}

QString MatGraphWindow::message() const
{
	return message_->text();
}

void MatGraphWindow::updateTitle()
{
	const QString path = filePath();
	setWindowTitle((path.isEmpty() ? as::guidToText(runtime_) : QFileInfo(path).fileName()) + QStringLiteral("[*]"));
}

void MatGraphWindow::reload()
{
	updateTitle();
	if (document_.isModified())
		return;
	document_.load(filePath());
	showDocument();
}

void MatGraphWindow::showDocument()
{
	filling_ = true;
	nodes_->clear();
	for (const MaterialGraph::MatGraphDocument::Node &node : document_.nodes())
		nodes_->addTopLevelItem(new QTreeWidgetItem(QStringList{node.title, node.content}));

	QString text;
	if (!document_.isLoaded())
		text = document_.error();
	else if (assets_)
	{
		const QStringList missing = document_.missingReferences(
			[this](const Orvanta::OGUID &guid) { return assets_->hasAsset(guid) || assets_->hasRuntime(guid); });
		if (!missing.isEmpty())
			text = tr("Missing assets, kept as the graph names them: %1").arg(missing.join(QStringLiteral(", ")));
	}
	message_->setText(text);
	message_->setVisible(!text.isEmpty());

	name_->setText(document_.name());
	const MaterialGraph::MatGraphDocument::Color color = document_.albedoColor();
	for (size_t i = 0; i < color.size(); ++i)
		color_[i]->setValue(color[i]);
	showColor();
	const QString texture = document_.albedoTexture();
	Orvanta::OGUID shown = MaterialGraph::MatGraphDocument::referenceGuid(texture);
	if (assets_ && !texture.isEmpty())
	{
		// A reference names the texture's runtime; the field shows the asset it was made from.
		const as::Asset owner = shown.isEmpty() ? assets_->asset(texture) : assets_->assetByRuntimeGUID(shown);
		if (!owner.isNull())
			shown = owner.guid();
	}
	albedo_->setGUID(shown);
	const MaterialGraph::MatGraphDocument::UvScale scale = document_.uvScale();
	for (size_t i = 0; i < scale.size(); ++i)
		uvScale_[i]->setValue(scale[i]);
	filling_ = false;
	updateState();
}

void MatGraphWindow::showColor()
{
	QColor shown;
	shown.setRgbF(color_[0]->value(), color_[1]->value(), color_[2]->value());
	swatch_->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #788D9C; }")
							   .arg(shown.name()));
}

void MatGraphWindow::onColorEdited()
{
	showColor();
	if (filling_)
		return;
	MaterialGraph::MatGraphDocument::Color color = document_.albedoColor();
	for (size_t i = 0; i < color.size(); ++i)
		if (!shownAs(color_[i], color[i]))
			color[i] = color_[i]->value();
	document_.setAlbedoColor(color);
	updateState();
}

void MatGraphWindow::onTextureEdited()
{
	if (filling_)
		return;
	const Orvanta::OGUID chosen = albedo_->getGUID();
	QString reference;
	if (!chosen.isEmpty())
	{
		// The material names what the renderer loads: the texture's runtime.
		const as::Asset asset = assets_ ? assets_->asset(chosen) : as::Asset();
		reference = as::guidToReference(asset.isNull() ? chosen : asset.findWRuntime().guid());
	}
	document_.setAlbedoTexture(reference);
	updateState();
}

void MatGraphWindow::onUvScaleEdited()
{
	if (filling_)
		return;
	MaterialGraph::MatGraphDocument::UvScale scale = document_.uvScale();
	for (size_t i = 0; i < scale.size(); ++i)
		if (!shownAs(uvScale_[i], scale[i]))
			scale[i] = uvScale_[i]->value();
	document_.setUvScale(scale);
	updateState();
}

void MatGraphWindow::pickColor()
{
	QColor current;
	current.setRgbF(color_[0]->value(), color_[1]->value(), color_[2]->value(), color_[3]->value());
	// Not modal to the application: the viewports go on drawing while it is open.
	auto *dialog = new QColorDialog(current, this);
	dialog->setAttribute(Qt::WA_DeleteOnClose);
	dialog->setOption(QColorDialog::ShowAlphaChannel);
	connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor &color) {
		const qreal channels[] = {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
		for (size_t i = 0; i < color_.size(); ++i)
			color_[i]->setValue(channels[i]);
	});
	dialog->open();
}

void MatGraphWindow::updateState()
{
	values_->setEnabled(document_.isLoaded());
	save_->setEnabled(document_.isModified());
	setWindowModified(document_.isModified());
}

bool MatGraphWindow::save()
{
	if (!document_.isModified())
		return true;
	QString error;
	if (!document_.save(&error))
	{
		Dialogs::critical(this, tr("Material Graph"), error);
		return false;
	}
	// The generated material is made from the graph file; its change makes the viewports draw it again.
	QPointer<MatGraphWindow> alive(this);
	if (assets_ && assets_->hasAsset(runtime_))
		assets_->reimportSync(runtime_, as::Collection());
	if (alive)
		updateState();
	return true;
}

bool MatGraphWindow::askToClose()
{
	if (!document_.isModified())
		return true;
	QPointer<MatGraphWindow> alive(this);
	const int answer = Dialogs::ask(this, QMessageBox::Question, tr("Material Graph"),
		tr("\"%1\" has unsaved changes. Save them before closing?").arg(QFileInfo(filePath()).fileName()),
		{tr("Save"), tr("Discard"), tr("Cancel")}, 0, 2);
	// The graph may have gone while the question was open, taking this window with it.
	if (!alive)
		return true;
	if (answer == 0)
		return save();
	return answer == 1;
}

void MatGraphWindow::closeEvent(QCloseEvent *event)
{
	QPointer<MatGraphWindow> alive(this);
	if (!askToClose())
	{
		event->ignore();
		return;
	}
	event->accept();
	if (alive)
		emit closed(runtime_);
}

} // namespace MaterialEditor
