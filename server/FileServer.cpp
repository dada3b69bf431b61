/*
 * Serves two text files over HTTP from a background thread. The constructor registers the
 * handlers, binds the port and only then starts the thread, so a port that cannot be bound is
 * reported to the caller. Stop ends the listening and joins the thread; the destructor calls it
 * too.
 */
#include "server/FileServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/log/Log.h"

std::string FileServer::Announcement(const std::string& dataDir) {
    std::ifstream in(dataDir + "/announcement.txt");
    if (!in)
        return "Welcome to Herolink!\n\nThe Vorn swarm has come over the hills. Link your path, clear the "
               "valley's levels and open the arena, the clinic and the workshop on the way.\n\nGood luck, hero!";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

FileServer::FileServer(const std::string& host, int port, const std::string& gameHost, int gamePort,
                       const std::string& dataDir)
    : http_(std::make_unique<httplib::Server>()) {
    nlohmann::json server = {{"id", 1}, {"ip", gameHost}, {"port", gamePort}};
    // Built once and copied into the handler, which outlives this constructor.
    std::string list = nlohmann::json{{"serverGroupList", {{{"serverList", {server}}}}}}.dump();
    http_->Get("/Android/ServerList.txt", [list](const httplib::Request&, httplib::Response& res) {
        res.set_content(list, "text/plain; charset=utf-8");
    });
    if (!std::filesystem::exists(dataDir + "/announcement.txt"))
        Log::Info("no announcement.txt in the data folder: players see the built-in welcome");
    // Reads the file at each request, so an edited notice shows without a restart.
    http_->Get("/Android/announcement.txt", [dataDir](const httplib::Request&, httplib::Response& res) {
        res.set_content(Announcement(dataDir), "text/plain; charset=utf-8");
    });
    // Port 0 lets the system choose, and Port() then gives the real number.
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (port_ < 0) throw std::runtime_error("cannot listen for http on " + host + ":" + std::to_string(port));
    thread_ = std::thread([this] {
        http_->listen_after_bind();
        // Lets Stop finish waiting if listening ended by itself.
        listenEnded_ = true;
    });
}

FileServer::~FileServer() { Stop(); }

void FileServer::Stop() {
    // After a first Stop the thread is no longer joinable, so a second call does nothing.
    if (!thread_.joinable()) return;
    // stop() ends only a listen that has begun; one stopped before would then wait for ever.
    while (!listenEnded_ && !http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http_->stop();
    thread_.join();
}
