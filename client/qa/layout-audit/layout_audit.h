// The layout audit: it walks every screen at every window shape, in both languages and at every
// interface size, photographs each and judges what the GUI drew there. `-qa-layout-audit` starts
// it; it writes "layout-audit.json" beside the pictures and exits with 0 only without faults. What
// a screen's design asks for, although a check calls it a fault, it reports apart as allowed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/layout-checks/layout_checks.h"
#include "platform/app/routine.h"
#include "platform/scene/component.h"

namespace kvr {

class MatchDriver;
struct AuditScreen;

class LayoutAudit final : public Component {
public:
    static constexpr int FaultExit = 4;
    static constexpr int FailureExit = 5;

    struct Shape {
        int width = 0;
        int height = 0;

        std::string Name() const;
        bool operator==(const Shape&) const = default;
    };

    // The widest or tallest window that the audit photographs: its picture must fit in memory.
    static constexpr int LargestSide = 16384;

    static std::span<const Shape> Shapes();

    // "WxH" in whole pixels, each side from 1 to LargestSide; none for anything else.
    static std::optional<Shape> ShapeNamed(std::string_view name);

    static void Boot();

    void Start() override;
    void OnQuit() override;

private:
    struct Row {
        std::string shape;
        std::string language;
        std::string interfaceSize;
        std::string screen;
        LayoutFault fault;
        std::string_view allowedFor;  // the reason of its allowance; empty for a fault
    };

    struct Choice;

    Routine Run();
    Routine Walk(const Choice& choice);
    Routine Visit(const AuditScreen& screen, const Choice& choice, std::string_view language);
    Routine Judge(const AuditScreen& screen, const Shape& shape, std::string_view language,
                  TamanhoDaInterface size);
    void LogAllowances() const;
    void Finish();

    std::string folder;
    MatchDriver* driver = nullptr;
    std::vector<std::string> shapesWalked;
    std::vector<std::string> languagesWalked;
    std::vector<std::string> screensWalked;
    std::vector<Row> rows;
    std::vector<Row> allowed;
    int checks = 0;
    bool everyPicture = true;
    bool failed = false;
    bool finished = false;
    RoutineGroup routines;
};

}  // namespace kvr
