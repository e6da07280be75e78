#include <zedaraveri/inspector/ParametersWindow.h>

#include <zedaraveri/ElidedLabel.h>
#include <zedaraveri/inspector/FieldEdit.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace depr
{

namespace
{

// The rows that typed fields stand for when nodes are edited.
bool isFieldRow(const QString &label)
{
	return label == QLatin1String("Name") || label == QLatin1String("Position") || label == QLatin1String("Rotation")
		|| label == QLatin1String("Scale");
}

// The rows carry English labels, which isFieldRow matches; the form shows them translated.
QString shownLabel(const QString &label)
{
	static const char *const plain[] = {
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "Name"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "Type"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "ID"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "Position"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "Rotation"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "Scale"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "Mesh"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "Path"),
		QT_TRANSLATE_NOOP("depr::ParametersWindow", "GUID"),
	};
	for (const char *text : plain)
		if (label == QLatin1String(text))
			return ParametersWindow::tr(text);
	const int space = label.lastIndexOf(QLatin1Char(' '));
	bool numbered = false;
	const int index = space > 0 ? label.midRef(space + 1).toInt(&numbered) : 0;
	if (numbered && label.leftRef(space) == QLatin1String("Material"))
		return ParametersWindow::tr("Material %1").arg(index);
	if (numbered && label.leftRef(space) == QLatin1String("Runtime"))
		return ParametersWindow::tr("Runtime %1").arg(index);
	return label;
}

} // namespace

ParametersWindow::ParametersWindow(QWidget *parent)
	: QWidget(parent)
{
	setWindowTitle(tr("Parameters"));
	auto *layout = new QVBoxLayout(this);
	header_ = new ElidedLabel(this);
	header_->setObjectName(QStringLiteral("parameters_header"));

	fields_host_ = new QWidget(this);
	auto *fieldsForm = new QFormLayout(fields_host_);
	fieldsForm->setContentsMargins(0, 0, 0, 0);
	const QString rowNames[] = {tr("Name"), tr("Position"), tr("Rotation"), tr("Scale")};
	for (int row = 0; row < 4; ++row)
	{
		auto *line = new QWidget(fields_host_);
		auto *lineLayout = new QHBoxLayout(line);
		lineLayout->setContentsMargins(0, 0, 0, 0);
		const int count = row == 0 ? 1 : 3;
		for (int i = 0; i < count; ++i)
		{
			const int field = row == 0 ? int(NodeFields::NAME) : NodeFields::POSITION_X + (row - 1) * 3 + i;
			auto *edit = new FieldEdit(line);
			edit->setObjectName(QStringLiteral("field_%1").arg(field));
			connect(edit, &FieldEdit::edited, this, [this, field](const QString &text) { fieldEdited(field, text); });
			lineLayout->addWidget(edit);
			fields_.append(edit);
		}
		fieldsForm->addRow(rowNames[row], line);
		field_rows_.append(line);
	}

	form_host_ = new QWidget(this);
	form_ = new QFormLayout(form_host_);
	form_->setContentsMargins(0, 0, 0, 0);
	error_ = new QLabel(this);
	error_->setObjectName(QStringLiteral("parameters_error"));
	error_->setWordWrap(true);
	error_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
	error_->hide();
	layout->addWidget(header_);
	layout->addWidget(fields_host_);
	layout->addWidget(form_host_);
	layout->addWidget(error_);
	layout->addStretch(1);
	setRows({});
}

void ParametersWindow::setRows(const InspectorRows &rows, const Orvanta::Vector<int> &nodeIDs)
{
	rows_ = rows;
	if (node_ids_ != nodeIDs)
	{
		error_->clear();
		error_->hide();
	}
	node_ids_ = nodeIDs;
	while (form_->rowCount() > 0)
		form_->removeRow(0);
	for (const auto &row : rows)
	{
		if (!node_ids_.empty() && isFieldRow(row.first))
			continue;
		auto *value = new ElidedLabel(form_host_);
		value->setText(row.second);
		value->setToolTip(row.second);
		value->setTextInteractionFlags(Qt::TextSelectableByMouse);
		form_->addRow(shownLabel(row.first), value);
	}
	showFields(!node_ids_.empty());
	refreshFields();

	QString header;
	if (locked_)
		header = tr("Locked");
	else if (node_ids_.size() > 1)
		header = tr("%n nodes selected", nullptr, node_ids_.size());
	else if (rows.isEmpty() && node_ids_.empty())
		header = tr("Nothing selected");
	static_cast<ElidedLabel *>(header_)->setText(header);
	header_->setVisible(!header.isEmpty());
}

void ParametersWindow::applyUnfinished()
{
	if (node_ids_.empty())
		return;
	for (FieldEdit *edit : fields_)
		edit->finish();
}

QSize ParametersWindow::sizeHint() const
{
	// A width of its own, not its texts': the dock keeps its width whatever is selected.
	return QSize(fontMetrics().averageCharWidth() * 36, QWidget::sizeHint().height());
}

QSize ParametersWindow::minimumSizeHint() const
{
	return QSize(fontMetrics().averageCharWidth() * 16, QWidget::minimumSizeHint().height());
}

void ParametersWindow::refreshFields()
{
	if (node_ids_.empty())
		return;
	for (int field = 0; field < fields_.size(); ++field)
	{
		fields_[field]->setValue(NodeFields::text(node_ids_, field));
		fields_[field]->setPlaceholderText(node_ids_.size() > 1 ? tr("(differ)") : QString());
	}
}

void ParametersWindow::setLocked(bool locked)
{
	locked_ = locked;
	setRows(rows_, node_ids_);
}

FieldEdit *ParametersWindow::field(int field) const
{
	return field >= 0 && field < fields_.size() ? fields_[field] : nullptr;
}

QString ParametersWindow::error() const
{
	return error_->text();
}

void ParametersWindow::fieldEdited(int field, const QString &text)
{
	QString why;
	if (!NodeFields::apply(node_ids_, field, text, &why))
	{
		error_->setText(why);
		error_->show();
		fields_[field]->revert();
		return;
	}
	error_->clear();
	error_->hide();
	refreshFields();
}

void ParametersWindow::showFields(bool shown)
{
	fields_host_->setVisible(shown);
}

} // namespace depr
