// The page around the game: Emscripten's Module, the loading and "turn your
// phone" cards, the page going out of sight (the app's background), full
// screen on the first touch, and the service worker that keeps the game for
// playing without a network.
"use strict";

var Module = {
  canvas: document.getElementById("canvas"),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  setStatus: function (text) {
    var status = document.getElementById("status");
    if (status && text) status.textContent = text;
  },
};

window.bladekeepPage = {
  started: false,
  // Called by the game once its first scene is loading.
  ready: function () {
    this.started = true;
    document.getElementById("loading").style.display = "none";
    var portrait = window.matchMedia("(orientation: portrait)");
    var covered = function () { Module._bladekeep_page_covered(portrait.matches ? 1 : 0); };
    if (portrait.addEventListener) portrait.addEventListener("change", covered);
    if (portrait.matches) covered();
  },
  // The player quit the game: the page cannot close, so it offers to start again.
  quit: function () {
    var card = document.getElementById("loading");
    card.style.display = "flex";
    document.getElementById("status").textContent = "You left Blade Keep. Tap to play again.";
    card.addEventListener("click", function () { window.location.reload(); }, { once: true });
  },
  failed: function (why) {
    document.getElementById("loading").style.display = "flex";
    document.getElementById("status").textContent = "The game cannot start here: " + why;
  },
};

// Hidden (another tab, the home screen, the screen turned off) is the app's
// background; pagehide (the page left or put in the back-forward cache) too.
function pageVisible(visible) {
  if (window.bladekeepPage.started) Module._bladekeep_page_visible(visible ? 1 : 0);
}
document.addEventListener("visibilitychange", function () { pageVisible(document.visibilityState === "visible"); });
window.addEventListener("pagehide", function () { pageVisible(false); });
window.addEventListener("pageshow", function (e) { if (e.persisted) pageVisible(true); });

// The first touch asks for the whole screen and landscape, where the browser
// allows it (a phone's browser does so only on a gesture, and some not at all).
function wholeScreen() {
  var root = document.documentElement;
  if (document.fullscreenElement || !root.requestFullscreen) return;
  root.requestFullscreen({ navigationUI: "hide" }).then(function () {
    if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
  }).catch(function () {});
}
document.addEventListener("touchend", wholeScreen, { once: true });

if ("serviceWorker" in navigator && window.location.protocol !== "file:") {
  window.addEventListener("load", function () {
    navigator.serviceWorker.register("sw.js").catch(function (e) { console.warn("service worker: " + e); });
  });
}
