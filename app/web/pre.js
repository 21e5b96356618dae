// Runs inside the game's module before main (linked with --pre-js): turns
// the page's query into the game's command line, keeps the data folder in
// IndexedDB and starts the browser's audio on the first touch.

// The query mirrors the command line: ?autoplay&levels=3&seed=7&level-order=Ba,Bb
// is --autoplay --levels 3 --seed 7 --level-order Ba,Bb. A name without a
// value is a flag; autoplay=fail is --autoplay=fail. Progress lives in
// /data (IndexedDB), the trace goes to the console, and the screen is the
// canvas, whatever the query says.
Module["arguments"] = (function () {
  var args = ["--data-dir", "/data", "--trace", "-"];
  var ownedByPage = { "data-dir": true, "trace": true, "screen": true, "headless": true, "screenshot": true,
                      "frame-stats": true, "input": true, "ads": true };
  var query = new URLSearchParams(window.location.search);
  query.forEach(function (value, name) {
    if (ownedByPage[name]) {
      console.warn("money-arcade: ?" + name + " is set by the page and ignored");
      return;
    }
    if (name === "autoplay") {
      args.push(value === "" ? "--autoplay" : "--autoplay=" + value);
    } else if (value === "") {
      args.push("--" + name);
    } else {
      args.push("--" + name, value);
    }
  });
  return args;
})();

Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("data-folder");
  FS.syncfs(true, function (error) {
    if (error) {
      console.error("money-arcade: the saved progress could not be read from IndexedDB: " + error);
    }
    removeRunDependency("data-folder");
  });
});

// Called by the store after every committed write (engine/platform/FileSync).
// One copy to IndexedDB at a time; writes made meanwhile go in the next one.
(function () {
  var copying = false;
  var again = false;
  function copy() {
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) {
        console.error("money-arcade: progress could not be saved to IndexedDB: " + error);
      }
      copying = false;
      Module["dataFolderSyncs"] = (Module["dataFolderSyncs"] || 0) + 1;
      if (again) {
        copy();
      }
    });
  }
  Module["syncDataFolder"] = function () {
    if (copying) {
      again = true;
    } else {
      copy();
    }
  };
  Module["isDataFolderSynced"] = function () {
    return !copying && !again;
  };
})();

// Browsers start audio only after a gesture: resume SDL's audio context on
// every touch, click or key until it runs (it may be made later than the
// first touch).
(function () {
  function resumeAudio() {
    var sdl = Module["SDL2"];
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") {
      sdl.audioContext.resume();
    }
  }
  ["touchstart", "touchend", "mousedown", "keydown"].forEach(function (name) {
    window.addEventListener(name, resumeAudio, { capture: true, passive: true });
  });
})();

Module["onExit"] = function (code) {
  console.log("money-arcade: exit " + code);
  Module["exitCode"] = code;
};
