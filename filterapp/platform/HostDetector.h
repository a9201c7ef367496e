#pragma once

#include <sys/types.h>

#include <QString>
#include <utility>
#include <vector>

#include "platform/HostInfo.h"

// Finds out which application started this program: a Photoshop-compatible host from the parent
// process, otherwise a known photo application among the ancestors of this process (the chain of
// parents up to the first process), otherwise stand-alone.
namespace hostDetector {

using HostPair = std::pair<QString, QString>;  // fragment of an application name, host name

extern const std::vector<QString> affinityPhotoNames;
extern const std::vector<QString> photoshopHostNames;
extern const std::vector<HostPair> standaloneHostPairs;

// The only entry point: the Photoshop check, else the stand-alone and other-host check.
HostInfo getParentProcessInfo();
HostInfo checkIsHostPhotoshop();
HostInfo checkStandaloneHost();
QString getStandaloneHostName(const std::vector<HostPair>& pairs);

pid_t getParentPID();
QString getProcessName(pid_t pid);
QString getProcessFullPath(pid_t pid);
// The executable paths of this process's ancestors, parent first.
std::vector<QString> getAncestorApplications();
// Whether an ancestor's executable path contains a match of the regular expression `pattern`.
bool isApplicationRunning(const QString& pattern);

}  // namespace hostDetector
