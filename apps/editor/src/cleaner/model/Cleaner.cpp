#include "cleaner/model/Cleaner.h"

// STUB: replaced by the real analysis.
Cleaner::Cleaner(as::AssetManager &assets, const Orvanta::Vector<deps::FileDependencies> &records)
	: assets_(assets), records_(records)
{
}

Orvanta::Vector<Orvanta::OGUID> Cleaner::unused_assets(const std::function<bool(const Orvanta::OGUID &)> &filter) const
{
	(void)filter;
	return {};
}

bool Cleaner::is_used(int record) const
{
	(void)record;
	return true;
}

void Cleaner::build_graph() {}
void Cleaner::ignore_list() {}
void Cleaner::source_files() {}
void Cleaner::mark_used() {}

void Cleaner::scan_source_tree(const QString &, const std::function<void(const char *, size_t)> &) const {}
void Cleaner::scan_source_file(const QString &, const std::function<void(const char *, size_t)> &) const {}
