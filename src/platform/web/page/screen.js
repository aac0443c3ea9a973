// The display's safe-area insets (notches, rounded corners, the home bar) in CSS pixels, as
// the game's layout keeps its controls inside them: read from CSS env(safe-area-inset-*)
// through a hidden probe, again on every resize and turn. A test page may give them
// (?test&safe=top,right,bottom,left), since a desktop browser has none.
Module.lumoraScreen = (function () {
  const screen = { insets: [0, 0, 0, 0] };
  const params = new URLSearchParams(location.search);
  const given = params.has('test') && params.get('safe');
  if (given) {
    screen.insets = given.split(',').map((v) => parseFloat(v) || 0).concat([0, 0, 0, 0]).slice(0, 4);
    return screen;
  }
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
  function read() {
    const s = getComputedStyle(probe);
    screen.insets = [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].map((v) => parseFloat(v) || 0);
  }
  function attach() {
    document.body.appendChild(probe);
    read();
  }
  if (document.body) attach();
  else addEventListener('DOMContentLoaded', attach);
  addEventListener('resize', read);
  addEventListener('orientationchange', read);
  return screen;
})();
