#include <packages/addon/Window.h>

#include <packages/addon/TreeDelegate.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EventFilterHelper.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/widgets/Factory.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pkg::addon
{

Window::Window(core::TreeModel *list_model, core::TreeModel *file_model, QWidget *parent)
	: QWidget(parent)
	, delegate_(new TreeDelegate(file_model))
	, list_view_(new TreeItemView(this))
	, file_view_(new TreeItemView(this))
	, tab_widget_(new QTabWidget(this))
{
	connect(delegate_, &TreeDelegate::showClicked, this, &Window::showPlugin);

	list_view_->setModel(list_model);
	list_view_->header()->hide();
	list_view_->setSelectionMode(QAbstractItemView::SingleSelection);
	connect(list_view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
		[this](const QModelIndex &current, const QModelIndex &) { on_current_changed(current); });
	// A reset drops the current row without telling: the buttons must not act on a row that is gone.
	connect(list_model, &QAbstractItemModel::modelReset, this, [this] { on_current_changed(QModelIndex()); });

	file_view_->setModel(file_model);
	file_view_->setItemDelegate(delegate_);
	file_view_->viewport()->installEventFilter(delegate_);
	// Hover over a plug-in button is tracked without a pressed button.
	file_view_->setAttribute(Qt::WA_MouseTracking);
	file_view_->header()->hide();

	size_label_ = new QLabel(tab_widget_);

	setup_window();
	build_layout();
}

// The delegate has no Qt parent; the views only point at it.
Window::~Window()
{
	delete delegate_;
}

void Window::setup_window()
{
	setWindowTitle(tr("Trovehall Package History"));
	setObjectName(QStringLiteral("TrovehallPackageHistory"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	setWindowFlag(Qt::Tool);
	setAttribute(Qt::WA_DeleteOnClose);
}

void Window::build_layout()
{
	auto *layout = new QVBoxLayout(this);
	auto *splitter = new QSplitter(Qt::Horizontal, this);
	layout->addWidget(splitter);

	auto *left = new QWidget(splitter);
	auto *left_layout = new QVBoxLayout(left);
	left_layout->setContentsMargins(0, 0, 0, 0);
	left_layout->addWidget(new QLabel(tr("Imported Packages"), left));
	left_layout->addWidget(list_view_);

	splitter->addWidget(left);
	splitter->addWidget(build_file_hierarchy_tab());
	splitter->setSizes({200, 800});
}

QWidget *Window::build_file_hierarchy_tab()
{
	auto *page = new QWidget(tab_widget_);
	auto *page_layout = new QVBoxLayout(page);
	QMargins margins = page_layout->contentsMargins();
	margins.setBottom(0);
	page_layout->setContentsMargins(margins);
	page_layout->addLayout(build_file_hierarchy_bar());
	page_layout->addWidget(file_view_);
	tab_widget_->addTab(page, tr("File Hierarchy"));

	auto *pane = new QWidget(this);
	auto *pane_layout = new QVBoxLayout(pane);
	pane_layout->setContentsMargins(0, 0, 0, 0);
	pane_layout->addWidget(tab_widget_);

	// The size label is in no layout: it follows the tab bar's right end by hand.
	auto *watcher = new EventFilterHelper(pane, pane, EventFilterHelper::DESTROY_WITH_WATCHED);
	watcher->addCallback(QEvent::LayoutRequest, [this](QObject *, QEvent *) { place_size_label(); });
	watcher->addCallback(QEvent::Resize, [this](QObject *, QEvent *) { place_size_label(); });
	return pane;
}

QHBoxLayout *Window::build_file_hierarchy_bar()
{
	const auto tree_button = [this](const char *icon) {
		auto *button = new QToolButton(this);
		button->setIcon(icons::pngIcon(QString::fromLatin1(icon)));
		button->setFixedSize(16, 16);
		button->setEnabled(false);
		return button;
	};
	collapse_button_ = tree_button(":/images/icon_hierarhy_close.png");
	expand_button_ = tree_button(":/images/icon_hierarhy_open.png");
	connect(collapse_button_, &QToolButton::clicked, file_view_, &QTreeView::collapseAll);
	connect(expand_button_, &QToolButton::clicked, file_view_, &QTreeView::expandAll);

	unlink_button_ = new QPushButton(tr("Unlink Files From Package"), this);
	unlink_button_->setEnabled(false);
	connect(unlink_button_, &QPushButton::clicked, this, &Window::confirm_unlink);
	delete_button_ = new QPushButton(tr("Delete Package With Files"), this);
	delete_button_->setEnabled(false);
	connect(delete_button_, &QPushButton::clicked, this, &Window::confirm_delete);

	auto *bar = new QHBoxLayout;
	bar->addWidget(collapse_button_);
	bar->addWidget(expand_button_);
	bar->addWidget(unlink_button_);
	bar->addWidget(delete_button_);
	bar->addWidget(widgets::factory::createHelpButton(QStringLiteral("editor2/managing_packages/#package_history")));
	return bar;
}

void Window::on_current_changed(const QModelIndex &current)
{
	const bool chosen = current.isValid();
	for (QWidget *button : {static_cast<QWidget *>(collapse_button_), static_cast<QWidget *>(expand_button_),
			 static_cast<QWidget *>(unlink_button_), static_cast<QWidget *>(delete_button_)})
		button->setEnabled(chosen);
	emit selectionChanged(current);
}

bool Window::ask_yes(const QString &title, const QString &text, const QStringList &details)
{
	Dialogs::Message message;
	message.parent = this;
	message.icon = QMessageBox::Question;
	message.title = title;
	message.text = text;
	message.detailedText = details.join(QLatin1Char('\n'));
	message.buttons = QMessageBox::NoButton;
	message.buttonTexts = QStringList{tr("Yes"), tr("Cancel")};
	message.defaultIndex = 0;
	message.escapeIndex = -1;
	return Dialogs::functions().message(message) == 0;
}

void Window::confirm_unlink()
{
	if (ask_yes(tr("Unlink Files From Package"),
			tr("All files will be permanently unlinked from the selected package.\nAre you sure you want to "
			   "continue?\nYou cannot undo this action.")))
		emit unlinkPackage(list_view_->currentIndex());
}

void Window::confirm_delete()
{
	const QModelIndex current = list_view_->currentIndex();
	const QStringList listed = removal_listing_ ? removal_listing_(current) : QStringList();
	if (ask_yes(tr("Delete Package With Files"),
			tr("All files from the selected package will be permanently deleted.\nAre you sure you want to "
			   "continue?\nYou cannot undo this action."),
			listed))
		emit removePackage(current);
}

bool Window::confirm_read_only_mount()
{
	return ask_yes(tr("Delete Package With Files"),
		tr("Some assets from the selected package are inside the read-only mount.\nProceed anyway?\n"));
}

} // namespace pkg::addon
