#include <packages/addon/Window.h>

#include "SizeText.h"
#include "StringText.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/TreeItemView.h>

#include <Orvanta/Log.h>
#include <Orvanta/String.h>

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace pkg::addon
{

namespace
{

// The texts come from meta files of imported packages: only web and mail links leave the editor, so
// a crafted link cannot have the desktop open or run a local file.
void open_info_link(const QString &link)
{
	const QUrl url(link);
	const QString scheme = url.scheme().toLower();
	if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
							 scheme == QLatin1String("mailto")))
		Dialogs::openUrl(url);
	else
		Orvanta::Log::warning("Add-on history: not opening the link \"%s\".\n", link.toUtf8().constData());
}

} // namespace

void Window::show_addon_info(const Orvanta::Vector<Meta::Tab> &tabs)
{
	clear_addon_info();
	for (const Meta::Tab &tab : tabs)
		build_info_tabs(tab);
}

void Window::build_info_tabs(const Meta::Tab &tab)
{
	auto *content = new QWidget;
	auto *layout = new QVBoxLayout(content);
	for (const Meta::Field &field : tab.fields)
	{
		auto *group = new QGroupBox(::addon::to_qstring(field.title), content);
		auto *group_layout = new QVBoxLayout(group);
		auto *label = new QLabel(::addon::to_qstring(field.text), group);
		label->setWordWrap(true);
		label->setTextInteractionFlags(
			Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
		connect(label, &QLabel::linkActivated, label, &open_info_link);
		group_layout->addWidget(label);
		layout->addWidget(group);
	}
	layout->addStretch();

	auto *scroll = new QScrollArea;
	scroll->setWidgetResizable(true);
	scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	scroll->setWidget(content);
	tab_widget_->addTab(scroll, ::addon::to_qstring(tab.title));
}

void Window::clear_addon_info()
{
	while (tab_widget_->count() > 1)
	{
		QWidget *page = tab_widget_->widget(1);
		tab_widget_->removeTab(1);
		delete page;
	}
	size_label_->setText(QString());
}

void Window::set_size_label(int64_t size)
{
	size_label_->setText(tr("Assets and Files Size: %1").arg(size_text(size)));
	place_size_label();
}

void Window::place_size_label()
{
	const QRect area = tab_widget_->geometry();
	const QSize hint = size_label_->sizeHint();
	size_label_->setGeometry(area.left() + area.width() - hint.width(), area.top(), hint.width(), hint.height());
	size_label_->show();
}

void Window::expand_file_tree()
{
	file_view_->expandAll();
}

} // namespace pkg::addon
