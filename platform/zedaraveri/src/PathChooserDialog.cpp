#include <zedaraveri/PathChooserDialog.h>

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/Filter.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

QString withSlash(const QString &dir)
{
	return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

// The path as the filter and the callers see it: absolute, a folder ending with '/'.
QString choicePath(const QFileSystemModel *model, const QModelIndex &index)
{
	const QString path = model->filePath(index);
	return model->isDir(index) ? withSlash(path) : path;
}

class OfferedPathsProxy : public QSortFilterProxyModel
{
public:
	OfferedPathsProxy(const QString &root, bool foldersOnly, const as::Filter *filter, QObject *parent)
		: QSortFilterProxyModel(parent)
		, root_(root)
		, foldersOnly_(foldersOnly)
		, filter_(filter)
	{
	}

protected:
	bool filterAcceptsRow(int row, const QModelIndex &parent) const override
	{
		const auto *model = static_cast<const QFileSystemModel *>(sourceModel());
		const QModelIndex index = model->index(row, 0, parent);
		const QString path = choicePath(model, index);
		// The root and the folders above it carry the view; nothing beside the root is offered.
		if (root_.startsWith(withSlash(path)))
			return true;
		// The model also answers a file asked for by its path, whatever its entry filter says.
		if (!path.startsWith(root_) || (foldersOnly_ && !model->isDir(index)))
			return false;
		// A sidecar travels with its asset and is never chosen on its own.
		if (!model->isDir(index) && path.endsWith(as::META_EXTENSION))
			return false;
		return !filter_ || filter_->isFiltered(path);
	}

private:
	QString root_;
	bool foldersOnly_;
	const as::Filter *filter_;
};

} // namespace

PathChooserDialog::PathChooserDialog(Mode mode, const QString &rootPath, std::shared_ptr<as::Filter> filter,
	const QString &title, QWidget *parent)
	: QDialog(parent)
	, mode_(mode)
	, root_(withSlash(QDir::cleanPath(rootPath)))
	, filter_(std::move(filter))
{
	setObjectName(QStringLiteral("path_chooser"));
	setWindowTitle(title);
	resize(520, 560);

	model_ = new QFileSystemModel(this);
	QDir::Filters entries = QDir::AllDirs | QDir::NoDotAndDotDot;
	if (mode_ == MODE_PATHS)
		entries |= QDir::Files;
	model_->setFilter(entries);
	model_->setReadOnly(true);
	QDir above(root_);
	above.cdUp();
	model_->setRootPath(above.absolutePath());

	proxy_ = new OfferedPathsProxy(root_, mode_ == MODE_DIRECTORY, filter_.get(), this);
	proxy_->setSourceModel(model_);
	view_ = new QTreeView(this);
	view_->setObjectName(QStringLiteral("paths"));
	view_->setModel(proxy_);
	view_->setRootIndex(proxy_->mapFromSource(model_->index(above.absolutePath())));
	for (int column = 1; column < model_->columnCount(); ++column)
		view_->hideColumn(column);
	view_->header()->hide();
	view_->setSelectionMode(mode_ == MODE_PATHS ? QAbstractItemView::ExtendedSelection
												: QAbstractItemView::SingleSelection);
	view_->expand(proxy_->mapFromSource(model_->index(root_)));

	auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	ok_ = buttons->button(QDialogButtonBox::Ok);
	ok_->setEnabled(false);
	connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PathChooserDialog::updateOk);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(view_);
	layout->addWidget(buttons);
}

PathChooserDialog::~PathChooserDialog() = default;

void PathChooserDialog::select(const QString &path)
{
	const QModelIndex index = proxy_->mapFromSource(model_->index(path));
	if (!index.isValid())
		return;
	view_->setCurrentIndex(index);
	view_->scrollTo(index);
}

QStringList PathChooserDialog::selectedPaths() const
{
	QStringList paths;
	for (const QModelIndex &index : view_->selectionModel()->selectedRows())
	{
		const QString path = choicePath(model_, proxy_->mapToSource(index));
		if (!path.startsWith(root_) || (filter_ && !filter_->isAcceptable(path)))
			return {};
		paths.append(path);
	}
	return paths;
}

bool PathChooserDialog::isOffered(const QString &path) const
{
	return proxy_->mapFromSource(model_->index(path)).isValid();
}

void PathChooserDialog::updateOk()
{
	ok_->setEnabled(!selectedPaths().isEmpty());
}
