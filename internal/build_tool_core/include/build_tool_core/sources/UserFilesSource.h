#pragma once

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace build
{

// The files the user's copy rules name: a file, a folder, or a folder followed by a wildcard
// pattern, each put under the rule's target in the build. A rule that finds nothing, or whose
// target would leave the build folder, is skipped with a warning; the source never fails.
class UserFilesSource : public FilesSource
{
	Q_DECLARE_TR_FUNCTIONS(UserFilesSource)

public:
	// The rules are copied and normalised.
	explicit UserFilesSource(const CopyRuleList &rules);
	~UserFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	const CopyRuleList &rules() const { return rules_; }
	// "\" becomes "/", doubled "/" collapse and a lone "/" becomes empty; a target also loses its
	// "/../" parts and one leading "/".
	static QString normalize_from(const QString &from);
	static QString normalize_to(const QString &to);
	// Whether a rule with this target, as typed or normalised, is skipped because the target leaves
	// the build folder; an empty target is the build's root.
	static bool skips_target(const QString &to);

private:
	void apply(const CopyRule &rule, FileList &out) const;
	void add_file(const QString &from, const QString &to, FileList &out) const;
	int add_folder(const QString &folder, const QString &pattern, const QString &to, FileList &out) const;
	int add_level(const QDir &dir, int cut, const QString &target, FileList &out) const;

	CopyRuleList rules_;
};

} // namespace build
