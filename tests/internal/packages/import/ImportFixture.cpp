#include "ImportFixture.h"

#include <packages/PackageImpl.h>

#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/migration/MigrationUtils.h>
#include <zedaraveri/migration/SettingsInterface.h>

#include <Orvanta/FileSystem.h>

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <map>

ImportFixture::ImportFixture()
{
	Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
}

void ImportFixture::open_manager()
{
	assets = project.open();
	ASSERT_TRUE(assets);
	assets->deactivateFileSystemWatcher();
}

ImportFixture::~ImportFixture()
{
	assets.reset();
	Orvanta::FileSystem::setDataPath("");
}

namespace
{

pkg::Package::Bytes bytes_of(const QByteArray &bytes)
{
	pkg::Package::Bytes out;
	out.resize(bytes.size());
	std::copy(bytes.begin(), bytes.end(), out.get());
	return out;
}

} // namespace

std::unique_ptr<pkg::Package> ImportFixture::package(
	const std::vector<Asset> &assets_in, const std::vector<std::pair<QString, QByteArray>> &files)
{
	const QString path = outside.filePath(QStringLiteral("p%1.opackage").arg(packages_++));
	{
		pkg::Package writer;
		EXPECT_TRUE(writer.create(path));
		for (const Asset &a : assets_in)
		{
			EXPECT_TRUE(writer.add_asset(a.path.mid(pkg::Package::data_prefix_length()), a.id,
				a.source_runtime_id.isEmpty() ? a.id : a.source_runtime_id, Orvanta::OGUID(), a.descendants, {},
				bytes_of(a.data), bytes_of(a.meta)))
				<< a.path.toStdString();
		}
		for (const auto &file : files)
			EXPECT_TRUE(writer.add_file(file.first, bytes_of(file.second))) << file.first.toStdString();
		EXPECT_TRUE(writer.close());
	}
	auto loaded = std::make_unique<pkg::Package>();
	EXPECT_TRUE(loaded->load(path));
	return loaded;
}

std::unique_ptr<pkg::Package> ImportFixture::crafted(const std::vector<std::pair<std::string, std::string>> &entries)
{
	const QString path = outside.filePath(QStringLiteral("p%1.opackage").arg(packages_++));
	{
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		EXPECT_TRUE(archive.create(path.toUtf8().constData()));
		for (const auto &entry : entries)
			EXPECT_TRUE(archive.writeFile(entry.first.c_str(), entry.second.data(), entry.second.size()));
		EXPECT_TRUE(archive.close());
	}
	auto loaded = std::make_unique<pkg::Package>();
	EXPECT_TRUE(loaded->load(path));
	return loaded;
}

pkg::PackageImporter ImportFixture::importer() const
{
	return pkg::PackageImporter(assets ? assets->getAssetStorageState() : as::AssetStorageState(), project_dir());
}

QString ImportFixture::project_dir() const
{
	return fs::getProjectPath();
}

Orvanta::OGUID new_guid()
{
	static std::atomic<unsigned> next{1000};
	const unsigned n = next++;
	return Orvanta::OGUID(0xabc, n, n * 7u, n * 13u, n * 31u);
}

Orvanta::Vector<int> all(int count)
{
	Orvanta::Vector<int> numbers;
	for (int i = 0; i < count; i++)
		numbers.append(i);
	return numbers;
}

namespace
{
WarningLog *current_log = nullptr;
} // namespace

WarningLog::WarningLog()
{
	current_log = this;
	previous_ = qInstallMessageHandler(&WarningLog::handle);
}

WarningLog::~WarningLog()
{
	qInstallMessageHandler(previous_);
	current_log = nullptr;
}

QStringList WarningLog::starting(const QString &text) const
{
	QStringList found;
	for (const QString &line : lines)
		if (line.startsWith(text))
			found << line;
	return found;
}

void WarningLog::handle(QtMsgType type, const QMessageLogContext &, const QString &text)
{
	if (type == QtWarningMsg && current_log)
		current_log->lines << text;
}

bool RecordingListener::setValue(int maximum, int value)
{
	const bool cancel = cancel_at_ >= 0 && int(values.size()) >= cancel_at_;
	values.emplace_back(maximum, value);
	cancelled_ = cancelled_ || cancel;
	return !cancelled_;
}

namespace
{

class EnabledSettings : public migration::utils::SettingsInterface
{
public:
	void setBool(const char *key, bool value) override { bools_[key] = value; }
	bool getBool(const char *key, bool def) const override
	{
		const auto found = bools_.find(key);
		return found == bools_.end() ? (std::string(key) == "enabled" ? true : def) : found->second;
	}
	void setString(const char *, const char *) override {}
	Orvanta::String getString(const char *, const char *def) const override { return Orvanta::String(def); }

private:
	std::map<std::string, bool> bools_;
};

} // namespace

MigrationOn::MigrationOn(bool on)
	: on_(on)
{
	if (!on_)
		return;
	EXPECT_TRUE(migration::utils::initSettings(std::make_unique<EnabledSettings>()));
	EXPECT_TRUE(migration::utils::isEnabled());
}

MigrationOn::~MigrationOn()
{
	if (on_)
		migration::utils::shutdownSettings();
}
