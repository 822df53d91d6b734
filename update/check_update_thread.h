#pragma once
// TCheckUpdateThread: one update check on a worker thread. It downloads the product page
// afresh into the temporary file, reads the latest version and release from it and deletes
// the file again. The caller polls Finished() on its own thread; the result fields are read
// only after that. A caller that stops waiting (the server never answers) simply destroys the
// object: that aborts the download, and the thread, which keeps only state of its own, winds
// down by itself and touches nothing of the caller.
#include <memory>
#include <string>

struct CheckUpdateJob;

class TCheckUpdateThread {
public:
    // How long the download may wait on a silent server before it gives up by itself.
    static constexpr unsigned kNetworkTimeoutMs = 15000;
    // Pages larger than this are not the product page: the download is stopped.
    static constexpr unsigned long kMaxPageBytes = 64ul << 20;

    TCheckUpdateThread(std::string url, std::string tempFile);
    ~TCheckUpdateThread();  // abandons a running check
    TCheckUpdateThread(const TCheckUpdateThread&) = delete;
    TCheckUpdateThread& operator=(const TCheckUpdateThread&) = delete;

    // Starts the thread; false when it could not be started (the check has then failed).
    bool Start();
    // The thread has ended: Version, Release and Succeeded are final.
    bool Finished();

    std::string Version;
    std::string Release;
    bool Succeeded = true;

private:
    std::shared_ptr<CheckUpdateJob> job_;
    bool collected_ = false;
};

// The temporary copy of the page: the data folder followed by "versiontmp.txt".
std::string VersionTempFile();
