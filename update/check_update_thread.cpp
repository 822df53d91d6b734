#include "update/check_update_thread.h"

#include <windows.h>
#include <urlmon.h>
#include <wininet.h>

#include <atomic>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <thread>

#include "settings/core/paths.h"
#include "settings/project_dir.h"
#include "update/core/version_page.h"

// What the worker thread shares with its owner; the thread holds it until it ends.
struct CheckUpdateJob {
    std::string url;
    std::string tempFile;
    std::atomic<bool> abandoned{false};
    std::atomic<bool> finished{false};
    // The running download, so that giving up can stop it: a silent server would otherwise
    // hold the thread for as long as the connection stays open.
    std::mutex bindingLock;
    IBinding* binding = nullptr;
    std::string version;
    std::string release;
    bool succeeded = true;
};

namespace {

// Follows the download: keeps its binding, so that the owner giving up can abort it, and stops it once the caller has gone
// or the page grows past any size the product page could have.
class AbortingCallback final : public IBindStatusCallback {
public:
    explicit AbortingCallback(CheckUpdateJob& job) : job_(job) {}
    ~AbortingCallback() { ForgetBinding(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (riid == IID_IUnknown || riid == IID_IBindStatusCallback) {
            *out = static_cast<IBindStatusCallback*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the worker's stack for the duration of the call that uses it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE OnStartBinding(DWORD, IBinding* binding) override {
        std::lock_guard<std::mutex> lock(job_.bindingLock);
        if (job_.abandoned.load()) return E_ABORT;
        if (binding) binding->AddRef();
        job_.binding = binding;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPriority(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnLowResource(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnProgress(ULONG progress, ULONG, ULONG, LPCWSTR) override {
        if (job_.abandoned.load() || progress > TCheckUpdateThread::kMaxPageBytes) return E_ABORT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnStopBinding(HRESULT, LPCWSTR) override {
        ForgetBinding();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetBindInfo(DWORD*, BINDINFO*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

private:
    void ForgetBinding() {
        IBinding* binding = nullptr;
        {
            std::lock_guard<std::mutex> lock(job_.bindingLock);
            std::swap(binding, job_.binding);
        }
        if (binding) binding->Release();
    }

    CheckUpdateJob& job_;
};

// Only one check at a time touches the temporary file: a check abandoned by an earlier
// progress window may still be winding down. Never destroyed, as such a thread may outlive
// the program's static objects.
std::timed_mutex& TempFileLock() {
    static auto* lock = new std::timed_mutex;
    return *lock;
}

void DeleteIfExists(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileA(path.c_str());
}

// The wininet defaults of the process, where the platform honours them: a silent server then
// ends even a given-up download that could not be aborted.
void LimitNetworkWaits() {
    DWORD ms = TCheckUpdateThread::kNetworkTimeoutMs;
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                         INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_DATA_SEND_TIMEOUT,
                         INTERNET_OPTION_DATA_RECEIVE_TIMEOUT})
        InternetSetOptionA(nullptr, option, &ms, sizeof ms);
}

bool Download(CheckUpdateJob& job) {
    AbortingCallback callback(job);
    return URLDownloadToFileA(nullptr, job.url.c_str(), job.tempFile.c_str(), 0, &callback) == S_OK;
}

void RunCheck(CheckUpdateJob& job) {
    std::unique_lock<std::timed_mutex> fileLock(TempFileLock(), std::defer_lock);
    bool ok = false;
    try {
        if (fileLock.try_lock_for(std::chrono::milliseconds(TCheckUpdateThread::kNetworkTimeoutMs))) {
            DeleteIfExists(job.tempFile);
            DeleteUrlCacheEntryA(job.url.c_str());
            LimitNetworkWaits();
            if (Download(job)) {
                std::ifstream page(job.tempFile, std::ios::binary);
                const PageVersion found = ReadPageVersion(page);
                job.version = found.Version;
                job.release = found.Release;
                ok = page.is_open() && found.Found();
            }
        }
    } catch (...) {
        ok = false;
    }
    if (fileLock.owns_lock()) {
        DeleteUrlCacheEntryA(job.url.c_str());
        DeleteIfExists(job.tempFile);
    }
    job.succeeded = ok;
}

}  // namespace

TCheckUpdateThread::TCheckUpdateThread(std::string url, std::string tempFile) : job_(std::make_shared<CheckUpdateJob>()) {
    job_->url = std::move(url);
    job_->tempFile = std::move(tempFile);
}

TCheckUpdateThread::~TCheckUpdateThread() {
    job_->abandoned = true;
    IBinding* binding = nullptr;
    {
        std::lock_guard<std::mutex> lock(job_->bindingLock);
        binding = job_->binding;
        if (binding) binding->AddRef();
    }
    // Not under the lock: the download may report its end from inside Abort.
    if (binding) {
        binding->Abort();
        binding->Release();
    }
}

bool TCheckUpdateThread::Start() {
    try {
        std::thread([job = job_] {
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            RunCheck(*job);
            CoUninitialize();
            job->finished.store(true);
        }).detach();
        return true;
    } catch (...) {
        Succeeded = false;
        job_->finished.store(true);
        return false;
    }
}

bool TCheckUpdateThread::Finished() {
    if (!job_->finished.load()) return false;
    if (!collected_) {
        Version = job_->version;
        Release = job_->release;
        Succeeded = Succeeded && job_->succeeded;
        collected_ = true;
    }
    return true;
}

std::string VersionTempFile() { return WithTrailingBackslash(TheProjectDir().DataDir) + "versiontmp.txt"; }
