/*
 * Ties each gameplay component class to the string that stands for it in scene data. The string
 * follows the C++ namespace with a dot for the double colon, so Runtime::Fat becomes
 * "Runtime.Fat", and a class outside any namespace goes by its bare name. The strings are written
 * by hand, so a class can be renamed in C++ without touching stored data as long as its string
 * stays the same.
 */
#include "gameplay/RegisterGameplayTypes.h"

#include "gameplay/BotController.h"
#include "gameplay/CellExplosion.h"
#include "gameplay/ChangeCamPosAndRot.h"
#include "gameplay/ChangeColorSchemes.h"
#include "gameplay/CharacterMove.h"
#include "gameplay/Eat.h"
#include "gameplay/EatContainer.h"
#include "gameplay/EatFinish.h"
#include "gameplay/EatSpawn.h"
#include "gameplay/Farting.h"
#include "gameplay/Fat.h"
#include "gameplay/GameLoop.h"
#include "gameplay/GameRules.h"
#include "gameplay/LevelChanger.h"
#include "gameplay/NamePanel.h"
#include "gameplay/NewBehaviourScript.h"
#include "gameplay/ObjectInstance.h"
#include "gameplay/Path.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ProgressBar.h"
#include "gameplay/SoundController.h"
#include "gameplay/StartScreen.h"
#include "gameplay/StepSound.h"
#include "gameplay/SwipeControl.h"
#include "gameplay/UI/GameCycle.h"
#include "gameplay/UI/LevelNumber.h"
#include "gameplay/Water.h"
#include "platform/core/ComponentRegistry.h"

// Has to run before loading any scene or course that names these components.
void RegisterGameplayTypes(bw::ComponentRegistry& registry) {
    registry.Add<GameLoop>("GameLoop");
    registry.Add<LevelChanger>("LevelChanger");
    registry.Add<ChangeColorSchemes>("ChangeColorSchemes");
    registry.Add<ChangeCamPosAndRot>("ChangeCamPosAndRot");
    registry.Add<UI::LevelNumber>("UI.LevelNumber");
    // GameRules, like NewBehaviourScript below, has an empty start step and is registered because
    // the scene carries it.
    registry.Add<GameRules>("GameRules");
    registry.Add<UI::GameCycle>("UI.GameCycle");
    registry.Add<StartScreen>("StartScreen");
    registry.Add<NewBehaviourScript>("NewBehaviourScript");
    registry.Add<Runtime::Path>("Runtime.Path");
    registry.Add<Runtime::EatContainer>("Runtime.EatContainer");
    registry.Add<Runtime::SwipeControl>("Runtime.SwipeControl");
    registry.Add<Runtime::PlayerController>("Runtime.PlayerController");
    registry.Add<Runtime::CharacterMove>("Runtime.CharacterMove");
    registry.Add<Runtime::BotController>("Runtime.BotController");
    registry.Add<Runtime::Fat>("Runtime.Fat");
    registry.Add<Runtime::Farting>("Runtime.Farting");
    registry.Add<Runtime::ProgressBar>("Runtime.ProgressBar");
    registry.Add<Water>("Water");
    // SoundController and StepSound take no "Runtime." prefix although Farting uses them from
    // inside that namespace: both classes are global, as is EatFinish, unlike Eat.
    registry.Add<SoundController>("SoundController");
    registry.Add<StepSound>("StepSound");
    registry.Add<CellExplosion>("CellExplosion");
    registry.Add<ObjectInstance>("ObjectInstance");
    registry.Add<Runtime::NamePanel>("Runtime.NamePanel");
    registry.Add<Runtime::Eat>("Runtime.Eat");
    registry.Add<EatFinish>("EatFinish");
    registry.Add<Runtime::EatSpawn>("Runtime.EatSpawn");
}
