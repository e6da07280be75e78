#include <zedaraveri/inspector/ParametersWindow.h>

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace depr
{

ParametersWindow::ParametersWindow(QWidget *parent)
	: QWidget(parent)
{
	setWindowTitle(tr("Parameters"));
	auto *layout = new QVBoxLayout(this);
	header_ = new QLabel(this);
	header_->setObjectName(QStringLiteral("parameters_header"));
	form_host_ = new QWidget(this);
	form_ = new QFormLayout(form_host_);
	layout->addWidget(header_);
	layout->addWidget(form_host_);
	layout->addStretch(1);
	setRows({});
}

void ParametersWindow::setRows(const InspectorRows &rows)
{
	rows_ = rows;
	while (form_->rowCount() > 0)
		form_->removeRow(0);
	for (const auto &row : rows)
	{
		auto *value = new QLabel(row.second, form_host_);
		value->setTextInteractionFlags(Qt::TextSelectableByMouse);
		value->setWordWrap(true);
		form_->addRow(row.first, value);
	}
	header_->setText(rows.isEmpty() ? tr("Nothing selected") : QString());
	header_->setVisible(rows.isEmpty() || locked_);
	if (locked_)
		header_->setText(tr("Locked"));
}

void ParametersWindow::setLocked(bool locked)
{
	locked_ = locked;
	setRows(rows_);
}

} // namespace depr
