#pragma once
// The game executable played by a test: build/bin/zet headless at 50 frames a second in one scene,
// writing its event log, its dump and its output under the test's own folder, and readers for what
// it wrote. Play tests derive from it with their scene.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/EventLines.hpp"
#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class PlayRun : public ::testing::Test {
protected:
    using json = nlohmann::json;

    explicit PlayRun(std::string scene) : m_scene(std::move(scene)) {}

    // The run `name`: events in `name`.jsonl, the dump in `name`.json, its output in `name`.txt.
    // `environment` holds NAME=VALUE settings the run gets besides the test's own.
    std::unique_ptr<ChildProcess> StartZet(const std::string& name, int frames,
                                           const std::vector<std::string>& more,
                                           const std::vector<std::string>& environment = {}) const {
        std::vector<std::string> arguments;
        if (!environment.empty()) {
            arguments.emplace_back("/usr/bin/env");
            arguments.insert(arguments.end(), environment.begin(), environment.end());
        }
        arguments.insert(arguments.end(),
                         {ChildProcess::BuiltProgram("zet"), "--headless", "--delta", "0.02", "--frames",
                          std::to_string(frames), "--scene", m_scene, "--events",
                          Path(name + ".jsonl").string(), "--dump", Path(name + ".json").string(),
                          "--data-dir", Path(name + "-data").string()});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return std::make_unique<ChildProcess>(arguments, Path(name + ".txt"));
    }

    std::filesystem::path Path(const std::string& name) const { return m_folder / name; }
    // What the run printed, for failure messages.
    std::string Output(const std::string& name) const {
        std::ifstream in(Path(name + ".txt"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The events of one type ("player", "hands") of a run's log.
    std::vector<json> Events(const std::string& name, const std::string& type) const {
        std::vector<json> events = ReadEventLines(Path(name + ".jsonl"));
        std::erase_if(events, [&type](const json& event) { return event.value("type", "") != type; });
        return events;
    }

    // The objects of a run's dump made from a template, and the first one of a name.
    std::vector<json> DumpedFromTemplate(const std::string& run, const std::string& templateName) const {
        std::vector<json> found;
        const json dump = Dump(run);
        for (const json& object : dump["objects"]) {
            if (object["template"] == templateName) {
                found.push_back(object);
            }
        }
        return found;
    }
    json DumpedObject(const std::string& run, const std::string& objectName) const {
        const json dump = Dump(run);
        for (const json& object : dump["objects"]) {
            if (object["name"] == objectName) {
                return object;
            }
        }
        ADD_FAILURE() << "no " << objectName << " in the dump of " << run;
        return json::object();
    }

    // The fields one component of a dumped object describes.
    static json Fields(const json& object, const std::string& type) {
        for (const json& component : object.value("components", json::array())) {
            if (component["type"] == type) {
                return component.value("fields", json::object());
            }
        }
        return json::object();
    }

    // Events one a line with their frames, for failure messages.
    static std::string Describe(const std::vector<json>& events) {
        std::string text;
        for (const json& e : events) {
            text += std::to_string(e["frame"].get<int>()) + " " + e.dump() + "\n";
        }
        return text;
    }

private:
    json Dump(const std::string& run) const {
        std::ifstream in(Path(run + ".json"));
        return json::parse(in);
    }

    std::string m_scene;
    const TestFolder m_folder;
};
